#pragma once

#include "engine/Json.h"
#include "game/core/BusinessState.h"
#include "game/core/InvestmentRecords.h"
#include "game/core/OfferRecords.h"
#include "game/core/PlayerSave.h"
#include "game/core/QuestTable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The text that the game last wrote or read of one document of its save, with a copy of the
/// record as it was then. A reload reads back mostly what the game wrote on leaving a moment
/// before, or what it read at the last load, and an answer that is byte for byte that text reads
/// as the copy: a record that writes a text without mending it reads back from it as itself. The
/// copy is taken at the write or the read, so that what changes in play after it never reaches
/// it.
template <class T> class WrittenDocument {
public:
    /// Writes `record`'s text and keeps it with a copy of `record`. The copy of the last write is
    /// kept as it is when the text is the same, so that saving an unchanged record copies nothing.
    std::string Write(const T& record) {
        const std::uint64_t mended = engine::detail::MendedTexts();
        std::string written = engine::ToJsonText(record);
        if (engine::detail::MendedTexts() != mended || !Readable(record)) {
            // A text with broken UTF-8 is written mended, and reads back as the mended text.
            Forget();
        } else if (!copy || written != text) {
            copy = Copy(record);
            text = written;
        }
        return written;
    }

    /// Notes that `text` was read as `record`, for the next answer of the same text.
    void Read(const std::string& read, const T& record) {
        if (!Readable(record)) {
            Forget();
        } else if (!copy || read != text) {
            copy = Copy(record);
            text = read;
        }
    }

    /// A copy of the record that `answer` reads as, when it is the last text written or read;
    /// nothing for any other, which must be read.
    std::optional<T> Find(const std::string& answer) const {
        if (!copy || answer != text) {
            return std::nullopt;
        }
        return Copy(*copy);
    }

    void Forget() {
        copy.reset();
        text.clear();
    }

private:
    /// A missing save is written as null, which reads as an empty save, not as no save.
    static bool Readable(const T& record) {
        if constexpr (engine::detail::isShared<T>) {
            return record != nullptr;
        } else {
            return true;
        }
    }

    static T Copy(const T& record) {
        if constexpr (std::is_same_v<T, std::shared_ptr<MagnorClasses::PlayerSave>>) {
            // The quests' states are a table that the save's copies share; a save read from its
            // text has one of its own.
            auto save = std::make_shared<MagnorClasses::PlayerSave>(*record);
            save->QuestStates = SharedQuestTable(*record->QuestStates);
            return save;
        } else {
            return record;
        }
    }

    std::string text;
    std::optional<T> copy;
};

/// The documents of the save that a reload reads, as the game last wrote or read them. It
/// outlives the scenes, as a reload makes the gateway anew.
struct WrittenSave {
    WrittenDocument<std::shared_ptr<MagnorClasses::PlayerSave>> playerSave;
    WrittenDocument<std::vector<MagnorClasses::BusinessState>> businessStates;
    WrittenDocument<QuestTable> questsStatus;
    WrittenDocument<std::vector<MagnorClasses::InvestmentState>> investmentStates;
    WrittenDocument<std::vector<MagnorClasses::SpecialOfferState>> offerStates;
    WrittenDocument<QuestTable> questRewards;
};

} // namespace game
