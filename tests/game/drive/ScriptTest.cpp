/*
 * Plays short scripts against the Gallery scene and checks that a line that cannot be carried out
 * throws a Failure that names its cause. A longer script then runs through the whole gallery, and
 * its printed look is checked.
 */
#include "support/GameTest.h"

namespace {

using ScriptTest = GameTest;
using testing::HasSubstr;

TEST_F(ScriptTest, AFailingLineIsNamedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "test:2: dance: there is no verb dance"},
        {"tap nothing", "there is no widget nothing"},
        {"tap row3", "row3 is not shown"},
        {"tap disabledButton", "disabledButton is disabled"},
        {"tap countText", "countText is not a button"},
        {"tap openButton\ntap countButton", "countButton is covered by Gallery/Controls/Dialog"},
        {"expect countText 7", "countText reads \"0\""},
        {"until Dialog", "Dialog is not shown"},
        {"absent countText", "countText is shown"},
        {"wait soon", "soon is not a length of time"},
        {"hold countButton", "an argument is missing"},
        {"include missing.txt", "missing.txt cannot be opened"},
    };
    for (const auto& [lines, reason] : cases) {
        EXPECT_THAT([&] { Play(std::string("scene Gallery\n") + lines); },
                    testing::ThrowsMessage<drive::Failure>(HasSubstr(reason)));
    }
}

TEST_F(ScriptTest, TheGalleryPlaysWithoutAWindowToo) {
    Play("include gallery.txt\nlook");
    EXPECT_THAT(printed.str(), HasSubstr("Controls/disabledButton  [disabled] \"Too dear\""));
}

} // namespace
