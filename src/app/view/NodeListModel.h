#pragma once

#include "app/view/NodeProxy.h"

namespace app {

/// Proxies as a list model with the role "node". Rows that stay keep their delegates.
class NodeListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists come from a node")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    void Follow(const QList<NodeProxy*>& wanted);
    /// Windows are left out: they are drawn on their own.
    void FollowChildren(const engine::Node* parent);
    const QList<NodeProxy*>& Rows() const { return rows; }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "node"}}; }

signals:
    void countChanged();

private:
    QList<NodeProxy*> rows;
};

} // namespace app
