#pragma once

#include <string>

namespace server {

/// A PostgreSQL database of its own for one test, made on the server that the environment's
/// VERDONA_TEST_POSTGRESQL names and dropped after it. Without that server, or in a build without
/// PostgreSQL, there is none, and the test is skipped.
class TestDatabase {
public:
    /// Makes one only when `wanted`.
    explicit TestDatabase(bool wanted = true);
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    /// Empty when there is none.
    const std::string& Url() const { return url; }
    /// The reason why there is none, for skipping.
    static const char* Missing();

private:
    std::string name;
    std::string url;
};

} // namespace server
