#pragma once

#include "tools/rig/Hands.h"
#include "tools/rig/Rig.h"

#include <iosfwd>

namespace drive {

/// Plays the script language of docs/scripts.md on a rig. The game is started by the first line
/// that needs it, so the lines before that can prepare the account and the backend.
class Script {
public:
    Script(Rig& rig, Hands& hands, std::ostream& out) : rig(rig), hands(hands), out(out) {}

    /// Throws a Failure that names the line. Other files are included from `source`'s folder.
    void Play(std::istream& lines, const std::filesystem::path& source);
    void PlayFile(const std::filesystem::path& file);

private:
    /// What follows the verb on a line.
    class Arguments {
    public:
        explicit Arguments(std::string_view text) : text(text) {}
        bool IsEmpty();
        /// The next word, which may stand in double quotes.
        std::string Word();
        double Number();
        /// "90s", "5m", "8h" or "3d", in seconds.
        double Duration();
        /// All that is left, without quotes around it.
        std::string Rest();

    private:
        std::string_view text;
    };

    void PlayLine(std::string_view line);
    bool PlayGesture(const std::string& verb, Arguments& arguments);
    bool PlayCheck(const std::string& verb, Arguments& arguments);
    bool PlayLifecycle(const std::string& verb, Arguments& arguments);
    bool PlayPreparation(const std::string& verb, Arguments& arguments);

    void Start();
    void AwaitMainScreen();
    void Hold(const std::string& path, double seconds);
    std::string WithTimes(std::string text) const;
    void Expect(const std::string& path, const std::string& text, double patience);
    void ShowStored(Arguments& arguments);
    template <class Widget> Widget& Reach(const std::string& path, const char* kind);

    Rig& rig;
    Hands& hands;
    std::ostream& out;
    std::vector<std::filesystem::path> sources;
};

} // namespace drive
