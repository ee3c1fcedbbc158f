/*
 * Brings the rows to a wanted order by single removals, insertions and moves, each announced to
 * the views, instead of a reset.
 */
#include "app/view/NodeListModel.h"

#include "app/view/Bridge.h"
#include "engine/ui/Window.h"

namespace app {

void NodeListModel::Follow(const QList<NodeProxy*>& wanted) {
    if (rows == wanted) {
        return;
    }
    // Runs from the last row up, so a removal does not shift the rows still to be checked.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (!wanted.contains(rows[row])) {
            beginRemoveRows({}, row, row);
            rows.removeAt(row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < wanted.size(); ++row) {
        // Rows above already match, so the search starts here. From A B C to C A D, with B gone: C
        // moves from 1 to 0, A stays, D is inserted at 2.
        const int from = static_cast<int>(rows.indexOf(wanted[row], row));
        if (from < 0) {
            beginInsertRows({}, row, row);
            rows.insert(row, wanted[row]);
            endInsertRows();
        } else if (from != row) {
            beginMoveRows({}, from, from, {}, row);
            rows.move(from, row);
            endMoveRows();
        }
    }
    emit countChanged();
}

void NodeListModel::FollowChildren(const engine::Node* parent) {
    QList<NodeProxy*> wanted;
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        if (!dynamic_cast<ui::Window*>(&parent->Child(i))) {
            wanted.append(Bridge::Instance().ProxyOf(&parent->Child(i)));
        }
    }
    Follow(wanted);
}

QVariant NodeListModel::data(const QModelIndex& index, int) const {
    return QVariant::fromValue(rows.value(index.row(), NodeProxy::Blank()));
}

} // namespace app
