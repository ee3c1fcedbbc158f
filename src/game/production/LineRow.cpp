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

LineRow::LineRow(const MagnorClasses::BusinessData& line, Look look, Making making)
    : localName(std::move(look.localName)), capitalName(InCapitals(localName)),
      resourceSprites(std::move(look.resourceSprites)),
      productSprite(InlineSpriteOf(line.ProductionName)), icon(ResourceRef::IconOf(line.Name)) {
    if (making == Making::AtOnce) {
        Make();
    }
}

LineRow::Widgets& LineRow::Make() {
    widgets.reset(new Widgets{*this});
    Widgets& made = *widgets;
    made.tapButton.SetSprite(icon);
    made.lockedIcon.SetSprite(made.tapButton.Sprite());
    made.lockedName.SetText(localName);
    made.nameText.SetText(localName);
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{
             &made.collectButton, &made.newBanner, &made.managerButton, &made.managerEffect,
             &made.tappingFTUE, &made.tapArrow, &made.buyArrow, &made.upgradeArrow,
             &made.fastProgress, &made.addedText, &made.spentText}) {
        hidden->SetActive(false);
    }
    if (subscribe) {
        subscribe(made);
    }
    made.lockedPanel.SetActive(kept.locked);
    made.unlockedPanel.SetActive(kept.unlocked);
    made.buyButton.SetInteractable(kept.buyable);
    made.infoButton.SetActive(kept.infoShown);
    if (kept.upgradeAvailable) {
        made.infoButton.SetTrait("upgradeAvailable", engine::Trait(*kept.upgradeAvailable));
    }
    made.newBanner.SetActive(kept.isNew);
    made.managerButton.SetActive(kept.managerShown);
    made.managerEffect.SetActive(!kept.managerEffect.empty());
    made.managerEffect.SetSprite(kept.managerEffect);
    return made;
}

void LineRow::WhenMade(std::function<void(Widgets&)> listen) {
    if (widgets) {
        listen(*widgets);
    } else {
        subscribe = std::move(listen);
    }
}

void LineRow::ShowPanels(bool locked, bool unlocked) {
    kept.locked = locked;
    kept.unlocked = unlocked;
    if (widgets) {
        widgets->lockedPanel.SetActive(locked);
        widgets->unlockedPanel.SetActive(unlocked);
    }
}

void LineRow::SetBuyable(bool buyable) {
    kept.buyable = buyable;
    if (widgets) {
        widgets->buyButton.SetInteractable(buyable);
    }
}

void LineRow::ShowInfoButton(bool shown) {
    kept.infoShown = shown;
    if (widgets) {
        widgets->infoButton.SetActive(shown);
    }
}

void LineRow::ShowUpgrades(bool available, bool isNew) {
    kept.upgradeAvailable = available;
    kept.isNew = isNew;
    if (widgets) {
        widgets->infoButton.SetTrait("upgradeAvailable", engine::Trait(available));
        widgets->newBanner.SetActive(isNew);
    }
}

void LineRow::ShowManager(bool shown, std::string_view effect) {
    kept.managerShown = shown;
    kept.managerEffect = effect;
    if (widgets) {
        widgets->managerButton.SetActive(shown);
        widgets->managerEffect.SetActive(!effect.empty());
        widgets->managerEffect.SetSprite(effect);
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
    Widgets& made = Made();
    made.lockedText.SetText(
        fmt::format("{} {} {} <size=125%>{}</size>{}", ScriptLocalization::Buy(),
                    FormatNumber(unlockCost - previousUnits), ScriptLocalization::More(),
                    productSprite, ScriptLocalization::To_Unlock()));
    made.lockedSlider.SetValue(static_cast<float>(previousUnits / unlockCost));
}

void LineRow::ShowWaitingForLevelTwo() {
    Widgets& made = Made();
    made.lockedText.SetText(ScriptLocalization::available_on_level_2());
    made.lockedSlider.SetValue(0);
}

void LineRow::ShowUnits(double units, double nextTradeAt) {
    Widgets& made = Made();
    if (std::exchange(shownUnits, units) != units) {
        made.unitsText.SetText(FormatNumber(engine::RoundHalfEven(units)));
    }
    made.cashSlider.SetValue(static_cast<float>(units / nextTradeAt));
}

void LineRow::ShowOutput(double output, bool perSecond) {
    Widgets& made = Made();
    if (std::exchange(shownOutput, output) != output ||
        made.fastProgress.IsActiveSelf() != perSecond) {
        made.productionText.SetText(productSprite + FormatNumber(engine::RoundHalfEven(output)) +
                                    (perSecond ? platform::Translate("Per Second Short") : ""));
        made.fastProgress.SetActive(perSecond);
    }
}

void LineRow::ShowCycle(double progress, double cycleSeconds, bool running) {
    Widgets& made = Made();
    const bool fast = cycleSeconds <= LineFormulas::fastCycle;
    // The bar of a line too fast to follow stands full, and is asked for in every frame: a value
    // that the bar holds already, and so lies in its range, is not set again.
    const float shown = !running ? 0 : fast ? 1 : static_cast<float>(progress / cycleSeconds);
    if (made.progressSlider.Value() != shown) {
        made.progressSlider.SetValue(shown);
    }

    // The time left is looked at every half second, and worded again only when its text
    // changes, which it does at most once a second.
    const double left = running && cycleSeconds >= 1 ? cycleSeconds - progress : 0;
    const int halfSeconds = left > 0 ? engine::ToInt(left * 2) : -1;
    if (std::exchange(shownHalfSeconds, halfSeconds) != halfSeconds) {
        const auto seconds = static_cast<float>(left);
        const std::int64_t timeLeft = left > 0 ? LineFormulas::TimeLeftKey(seconds) : -1;
        if (std::exchange(shownTimeLeft, timeLeft) != timeLeft) {
            made.timeLeftText.SetText(left > 0 ? LineFormulas::TimeLeftText(seconds) : "");
        }
    }
}

void LineRow::FloatAdded(double units, bool crit) {
    if (IsShown()) {
        Widgets& made = Made();
        made.addedText.SetColor(engine::Color::Hex(crit ? 0xFF6BFB : 0x00CF27));
        made.addedText.SetText((crit ? "<size=70>+" : "+") + FormatNumber(units));
        made.addedText.SetActive(true);
        Float(addedSequence, made.addedText, -floatDistance);
    }
}

void LineRow::FloatSpent(double units) {
    Widgets& made = Made();
    made.spentText.SetText("-" + FormatNumber(units));
    made.spentText.SetActive(true);
    Float(spentSequence, made.spentText, floatDistance);
}

void LineRow::ShowOffer(double amount, const LineFormulas::Goods& price,
                        const LineFormulas::Goods& held) {
    Widgets& made = Made();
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
    made.buyButton.SetText(lastShort
                               ? fmt::format("{}{}<size=45>{}", red,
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
        made.costText.SetText(cost);
        made.costText.SetActive(true);
        made.nameText.SetActive(true);
    }
}

void LineRow::ShowExpired() {
    Widgets& made = Made();
    // Asked for at every change of what the line costs, which no longer matters to it.
    if (std::exchange(showsExpired, true)) {
        return;
    }
    shownShortages = -1;
    made.buyButton.SetText(localName);
    made.costText.SetActive(false);
    made.nameText.SetActive(true);
}

void LineRow::WriteCash(int cash) {
    Widgets& made = Made();
    shownCash = cash;
    made.collectButton.SetActive(cash > 0);
    made.collectButton.SetText(FormatNumber(cash));
}

} // namespace game
