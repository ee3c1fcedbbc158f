/*
 * Gathers the keys of any number of JSON tables into one sorted set and writes the C++ header
 * composed from them. A term found in several tables counts once.
 */
#include "tools/terms/Accessors.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

void CollectTerms(const std::filesystem::path& tableFile, std::set<std::string>& terms) {
    try {
        const auto table = nlohmann::json::parse(std::ifstream(tableFile));
        for (const auto& entry : table.items())
            terms.insert(entry.key());
    } catch (const nlohmann::json::exception& error) {
        // The parser's message does not say which table it was reading, so the name is added here.
        throw std::runtime_error(tableFile.string() + ": " + error.what());
    }
}

/// Much of the game includes the header, so a mere change of translation must not touch it.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
    std::ostringstream current;
    // A missing file reads as empty and so differs from any text that is not.
    current << std::ifstream(file).rdbuf();
    if (current.str() == text)
        return;

    // A bare file name has no parent path to create; making it absolute first gives it one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) {
    // The tables are optional: with none, the header is composed from an empty set.
    if (argc < 2) {
        std::cerr << "usage: verdona-terms HEADER [TABLE.json ...]\n";
        return 2;
    }
    try {
        std::set<std::string> keys;
        for (int i = 2; i < argc; ++i)
            CollectTerms(argv[i], keys);
        WriteIfChanged(argv[1], terms::ComposeHeader(terms::NameAccessors(keys)));
    } catch (const std::exception& error) {
        std::cerr << "verdona-terms: error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
