#include "game/production/LineRow.h"

#include "engine/Numbers.h"
#include "game/core/BusinessData.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/production/Building.h"
#include "game/production/LineNames.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

using MoneyFormat::FormatNumber;

constexpr std::string_view red = "<color=#FF3636>";
constexpr std::string_view white = "<color=#FFFFFF>";
constexpr float floatDistance = 35;

/// Covers the letters of the game's languages: ASCII and the accented ones of Latin-1.
std::string InCapitals(std::string text) {
    bool accented = false;
    for (char& letter : text) {
        const auto code = static_cast<unsigned char>(letter);
        if (accented ? code >= 0xA0 && code <= 0xBE : code >= 'a' && code <= 'z') {
            letter = static_cast<char>(code - 0x20);
        }
        accented = code == 0xC3;
    }
    return text;
}

struct CostPart {
    std::string_view sprite;
    double price;
    double held;

    bool IsShort() const { return price > 0 && held < price; }
};

} // namespace

LineRow::Look LineRow::MainLook(const MagnorClasses::BusinessData& line) {
    Look look{LocalLineName(line.Name), {}};
    for (const Building& building : Buildings()) {
        look.resourceSprites[static_cast<size_t>(building.index)] = building.resourceSprite;
    }
    return look;
}

LineRow::LineRow(const MagnorClasses::BusinessData& line, Look look)
    : localName(std::move(look.localName)), capitalName(InCapitals(localName)),
      resourceSprites(std::move(look.resourceSprites)),
      productSprite(InlineSpriteOf(line.ProductionName)) {
    tapButton.SetSprite(ResourceRef::IconOf(line.Name));
    lockedIcon.SetSprite(tapButton.Sprite());
    lockedName.SetText(localName);
    nameText.SetText(localName);
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{
             &collectButton, &newBanner, &managerButton, &managerEffect, &tappingFTUE, &tapArrow,
             &buyArrow, &upgradeArrow, &fastProgress, &addedText, &spentText}) {
        hidden->SetActive(false);
    }
}

void LineRow::Float(engine::Tween& sequence, ui::Text& text, float distance) {
    // Made at the row's first float: most rows end with their scene before they float a number,
    // and a reload builds every row anew. An empty handle lasts nothing.
    if (sequence.Duration() == 0) {
        sequence = BuildFloat(text, distance);
    }
    sequence.Restart();
}

engine::Tween LineRow::BuildFloat(ui::Text& text, float distance) {
    const auto drift = [&text, distance](double time) {
        const auto seconds = static_cast<float>(time);
        const float leaving = std::max(seconds - 0.7f, 0.f);
        text.SetOffset({0, distance * engine::Eased(engine::Ease::OutQuad, seconds)});
        text.SetScale(1 - leaving / 2);
        text.SetAlpha(1 - leaving / 0.3f);
    };
    return Animate()
        .Append(engine::ValueTo(0, 1, 1, drift, engine::Ease::Linear))
        .OnComplete([&text] { text.SetActive(false); })
        .Pause();
}

void LineRow::ShowLockedProgress(double previousUnits, double unlockCost) {
    lockedText.SetText(fmt::format("{} {} {} <size=125%>{}</size>{}", ScriptLocalization::Buy(),
                                   FormatNumber(unlockCost - previousUnits),
                                   ScriptLocalization::More(), productSprite,
                                   ScriptLocalization::To_Unlock()));
    lockedSlider.SetValue(static_cast<float>(previousUnits / unlockCost));
}

void LineRow::ShowWaitingForLevelTwo() {
    lockedText.SetText(ScriptLocalization::available_on_level_2());
    lockedSlider.SetValue(0);
}

void LineRow::ShowUnits(double units, double nextTradeAt) {
    if (std::exchange(shownUnits, units) != units) {
        unitsText.SetText(FormatNumber(engine::RoundHalfEven(units)));
    }
    cashSlider.SetValue(static_cast<float>(units / nextTradeAt));
}

void LineRow::ShowOutput(double output, bool perSecond) {
    if (std::exchange(shownOutput, output) != output || fastProgress.IsActiveSelf() != perSecond) {
        productionText.SetText(productSprite + FormatNumber(engine::RoundHalfEven(output)) +
                               (perSecond ? platform::Translate("Per Second Short") : ""));
        fastProgress.SetActive(perSecond);
    }
}

void LineRow::ShowCycle(double progress, double cycleSeconds, bool running) {
    const bool fast = cycleSeconds <= LineFormulas::fastCycle;
    // The bar of a line too fast to follow stands full, and is asked for in every frame: a value
    // that the bar holds already, and so lies in its range, is not set again.
    const float shown = !running ? 0 : fast ? 1 : static_cast<float>(progress / cycleSeconds);
    if (progressSlider.Value() != shown) {
        progressSlider.SetValue(shown);
    }

    // The time left is looked at every half second, and worded again only when its text
    // changes, which it does at most once a second.
    const double left = running && cycleSeconds >= 1 ? cycleSeconds - progress : 0;
    const int halfSeconds = left > 0 ? engine::ToInt(left * 2) : -1;
    if (std::exchange(shownHalfSeconds, halfSeconds) != halfSeconds) {
        const auto seconds = static_cast<float>(left);
        const std::int64_t timeLeft = left > 0 ? LineFormulas::TimeLeftKey(seconds) : -1;
        if (std::exchange(shownTimeLeft, timeLeft) != timeLeft) {
            timeLeftText.SetText(left > 0 ? LineFormulas::TimeLeftText(seconds) : "");
        }
    }
}

void LineRow::FloatAdded(double units, bool crit) {
    if (IsShown()) {
        addedText.SetColor(engine::Color::Hex(crit ? 0xFF6BFB : 0x00CF27));
        addedText.SetText((crit ? "<size=70>+" : "+") + FormatNumber(units));
        addedText.SetActive(true);
        Float(addedSequence, addedText, -floatDistance);
    }
}

void LineRow::FloatSpent(double units) {
    spentText.SetText("-" + FormatNumber(units));
    spentText.SetActive(true);
    Float(spentSequence, spentText, floatDistance);
}

void LineRow::ShowOffer(double amount, const LineFormulas::Goods& price,
                        const LineFormulas::Goods& held) {
    const auto resource = [&](size_t index) {
        return CostPart{resourceSprites[index], price.resources[index], held.resources[index]};
    };
    const CostPart parts[] = {{"<sprite=8>", price.workers, held.workers},
                              resource(0),
                              resource(1),
                              resource(2),
                              {productSprite, price.previous, held.previous}};
    int shortages = 0;
    const CostPart* lastShort = nullptr;
    for (const CostPart& part : parts) {
        shortages = shortages * 2 + part.IsShort();
        lastShort = part.IsShort() ? &part : lastShort;
    }
    if (shortages == shownShortages && amount == shownAmount) {
        return;
    }

    shownAmount = amount;
    showsExpired = false;
    buyButton.SetText(lastShort ? fmt::format("{}{}<size=45>{}", red,
                                              ScriptLocalization::Not_Enough(), lastShort->sprite)
                                : fmt::format("{} x{} {}", ScriptLocalization::Buy(),
                                              FormatNumber(amount), capitalName));
    if (std::exchange(shownShortages, shortages) != shortages) {
        std::string cost;
        for (const CostPart& part : parts) {
            if (part.price > 0) {
                cost += fmt::format("{}{}{}{}", cost.empty() ? "" : "  ", part.sprite,
                                    part.IsShort() ? red : white, FormatNumber(part.price));
            }
        }
        costText.SetText(cost);
        costText.SetActive(true);
        nameText.SetActive(true);
    }
}

void LineRow::ShowExpired() {
    // Asked for at every change of what the line costs, which no longer matters to it.
    if (std::exchange(showsExpired, true)) {
        return;
    }
    shownShortages = -1;
    buyButton.SetText(localName);
    costText.SetActive(false);
    nameText.SetActive(true);
}

void LineRow::WriteCash(int cash) {
    shownCash = cash;
    collectButton.SetActive(cash > 0);
    collectButton.SetText(FormatNumber(cash));
}

} // namespace game
