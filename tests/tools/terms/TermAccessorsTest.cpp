/*
 * Pins down how terms become C++ function names, and how the header quotes them.
 */
#include "tools/terms/Accessors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace terms {
namespace {

TEST(TermAccessors, TurnsTermsIntoIdentifiers) {
    // Each character that cannot stand in a name gives one underscore, é too, though it is two
    // bytes in UTF-8. A leading digit gets one before it, a keyword one after it. Names are cut at
    // 50 characters, with the leading underscore counted.
    const Accessor cases[] = {
        {"Collect", "Collect"},
        {"ACCEPT___PLAY", "ACCEPT & PLAY"},
        {"_1_Day", "1 Day"},
        {"Caf__", "Café!"},
        {"register_", "register"},
        {"requires_", "requires"},
        {std::string(50, 'a'), std::string(60, 'a')},
        {"_" + std::string(49, '7'), std::string(60, '7')},
    };
    for (const auto& [name, term] : cases)
        EXPECT_EQ(NameAccessors({term}).at(0).name, name);
}

TEST(TermAccessors, NumbersTermsThatShareANameInCharacterOrder) {
    const std::string stem(50, 'a');
    const auto accessors = NameAccessors({stem + " line", stem + " chain", "Zebra"});

    // Both long terms are cut to the same 50 letters, so they need numbers: "chain" sorts before
    // "line" and takes _1, though it was given second. Capitals sort before small letters.
    ASSERT_EQ(accessors.size(), 3u);
    EXPECT_EQ(accessors[0].name, "Zebra");
    EXPECT_EQ(accessors[1].name, stem + "_1");
    EXPECT_EQ(accessors[1].term, stem + " chain");
    EXPECT_EQ(accessors[2].name, stem + "_2");
}

TEST(TermAccessors, QuotesTheTermInTheHeader) {
    EXPECT_THAT(
        ComposeHeader(NameAccessors({"Say \"hi\"\\\n"})),
        testing::HasSubstr(R"(Say__hi___() { return platform::Translate("Say \"hi\"\\\n"); })"));
}

} // namespace
} // namespace terms
