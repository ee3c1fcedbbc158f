#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace server {

/// The two kinds of database that the storage speaks to.
enum class Dialect { Sqlite, Postgres };

/// A statement as each dialect writes it. Most are written once, in the SQL that both understand,
/// with `?` or `?N` for their parameters. Both texts must stay for the program's life, literals or
/// texts made once and kept: statements are prepared once and looked up by their address.
struct Sql {
    // NOLINTNEXTLINE(google-explicit-constructor): a literal is a statement of both dialects.
    constexpr Sql(const char* both) : sqlite(both), postgres(both) {}
    constexpr Sql(const char* sqlite, const char* postgres) : sqlite(sqlite), postgres(postgres) {}

    const char* For(Dialect dialect) const {
        return dialect == Dialect::Sqlite ? sqlite : postgres;
    }

    const char* sqlite;
    const char* postgres;
};

/// A bound parameter. Text is only looked at while the statement is started.
using SqlValue = std::variant<std::int64_t, double, std::string_view>;

/// The results of a statement's run, read row by row.
class RowSource {
public:
    virtual bool Next() = 0;
    virtual std::int64_t Int64(int column) const = 0;
    virtual double Double(int column) const = 0;
    virtual std::string Text(int column) const = 0;
    virtual bool IsNull(int column) const = 0;
    /// Makes the statement ready for its next run.
    virtual void Reset() = 0;

protected:
    ~RowSource() = default;
};

/// One field of the current row.
class Column {
public:
    Column(const RowSource& source, int column) : source(source), column(column) {}

    std::int64_t getInt64() const { return source.Int64(column); }
    int getInt() const { return static_cast<int>(source.Int64(column)); }
    double getDouble() const { return source.Double(column); }
    std::string getString() const { return source.Text(column); }
    bool isNull() const { return source.IsNull(column); }

private:
    const RowSource& source;
    int column;
};

/// One run of a prepared statement, which is ready for the next run when this ends.
class Rows {
public:
    explicit Rows(RowSource& source) : source(&source) {}
    Rows(Rows&& other) noexcept : source(std::exchange(other.source, nullptr)) {}
    Rows& operator=(Rows&&) = delete;
    ~Rows() {
        if (source) {
            source->Reset();
        }
    }

    bool Next() { return source->Next(); }
    Column operator[](int column) const { return {*source, column}; }

private:
    RowSource* source;
};

/// A connection to one database, which the storage's operations run their statements on. Used by
/// one thread at a time.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual Dialect Kind() const = 0;

    template <typename... Values> Rows Query(const Sql& sql, const Values&... values) {
        const std::array<SqlValue, sizeof...(Values)> bound{Bind(values)...};
        return Rows(Run(sql.For(Kind()), bound));
    }

    /// Runs a statement without results and returns the number of rows it changed.
    template <typename... Values> int Execute(const Sql& sql, const Values&... values) {
        Query(sql, values...).Next();
        return Changes();
    }

    /// The same with values gathered at run time, for a statement that writes many rows at once.
    int ExecuteValues(const Sql& sql, std::span<const SqlValue> values) {
        Rows(Run(sql.For(Kind()), values)).Next();
        return Changes();
    }

    // A transaction, and within it savepoints, which a failed statement does not end.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool InTransaction() const = 0;
    /// After each commit: the embedded database's upkeep.
    virtual void Committed() {}

protected:
    /// `sql` is the dialect's text, a literal.
    virtual RowSource& Run(const char* sql, std::span<const SqlValue> values) = 0;
    /// Of the last statement.
    virtual int Changes() const = 0;

private:
    static SqlValue Bind(std::int64_t value) { return value; }
    static SqlValue Bind(int value) { return std::int64_t{value}; }
    static SqlValue Bind(double value) { return value; }
    static SqlValue Bind(const std::string& value) { return std::string_view(value); }
};

} // namespace server
