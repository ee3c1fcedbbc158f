/*
 * Checks that the translations of a term agree in placeholders, tags and plural forms, and that
 * French punctuation has its space. A table without faults must give no problem; then one language
 * of each added term is spoilt and the messages are compared in full number and order.
 */
#include "tools/content/TermRules.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A term with the same text in every language.
std::array<platform::TermText, platform::languages.size()> Everywhere(platform::TermText text) {
    std::array<platform::TermText, platform::languages.size()> texts;
    texts.fill(text);
    return texts;
}

TEST(TermRules, LanguagesAgreeOnPlaceholdersTagsAndPluralForms) {
    const platform::TermText days{"{count} days",
                                  {{"one", "{count} day"}, {"other", "{count} days"}}};
    platform::TermTable terms{{"Fine", Everywhere({"<color=red>{name}</color>"})},
                              {"Days", Everywhere(days)}};
    EXPECT_THAT(TermProblems(terms), IsEmpty());

    terms["Placeholder"] = Everywhere({"Hello {name}"});
    // Languages are addressed by position; the messages below show 1 to be fr, 2 de, 3 es and 6
    // sv.
    terms["Placeholder"][2].text = "Hallo {nome}";
    terms["Tags"] = Everywhere({"<color=red>Stop"});
    terms["Tags"][1].text = "<color=green>Stop";
    terms["Forms"] = Everywhere(days);
    // Replaces the whole entry, so the forms are gone while the text stays.
    terms["Forms"][3] = {"{count} días"};
    terms["Mark"] = Everywhere({"Go!"});
    terms["Mark"][1].text = "Vas-y !";
    terms["Clock"] = Everywhere({"4:20?!"});
    // Correct, and so missing from the messages: a colon between digits needs no space, and "?!"
    // needs one before the pair, not within it.
    terms["Clock"][1].text = "4:20\u00a0?!";
    terms["Other"] = Everywhere(days);
    terms["Other"][6].forms.erase("one");
    // Problems come in the order of the terms' names, not in the order in which they were added.
    EXPECT_THAT(TermProblems(terms),
                ElementsAre(HasSubstr("\"Forms\" has plural forms in en but not in es"),
                            HasSubstr("\"Mark\" needs a non-breaking space before ! ? : ; in fr"),
                            HasSubstr("\"Other\" lacks the form \"one\" or \"other\" in sv"),
                            HasSubstr("\"Placeholder\" has the placeholders {nome} in de"),
                            HasSubstr("\"Tags\" has other tags in fr")));
}

} // namespace
} // namespace content
