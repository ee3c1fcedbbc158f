#include "platform/Localization.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/Device.h"
#include "platform/Services.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/plurrule.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

namespace platform {
namespace {

constexpr const char* preferenceKey = "language";

size_t IndexOf(std::string_view name) {
    return std::ranges::find(languages, name, &Language::name) - languages.begin();
}

size_t CurrentIndex() {
    Services* services = Services::Current();
    if (!services) {
        return 0;
    }
    if (!services->language) {
        const size_t stored = IndexOf(services->device.Preference(preferenceKey).value_or(""));
        services->language = stored < languages.size() ? stored : 0;
    }
    return *services->language;
}

const TermTable& Terms() {
    static const TermTable table = LoadTerms(engine::ContentDirectory() / "terms");
    return table;
}

/// The table's terms by hash: texts are looked up many times a frame, and a walk down the ordered
/// table compares a dozen strings each time.
struct TermIndex {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string_view, const TermTable::mapped_type*, Hash, std::equal_to<>>
        terms;

    explicit TermIndex(const TermTable& table) {
        terms.reserve(table.size());
        for (const auto& [term, texts] : table) {
            terms.emplace(term, &texts);
        }
    }
};

const TermText* Find(std::string_view term) {
    static const TermIndex index(Terms());
    if (const auto found = index.terms.find(term); found != index.terms.end()) {
        return &(*found->second)[CurrentIndex()];
    }
    return nullptr;
}

/// ICU's rules and formats for one language; made once, read from any thread.
struct LocaleTools {
    std::unique_ptr<icu::PluralRules> plurals;
    std::unique_ptr<icu::NumberFormat> numbers;
    /// Its rules are parsed as it is made, which costs far more than a place written with it.
    std::unique_ptr<icu::RuleBasedNumberFormat> ordinals;
    std::string decimalMark = ".";
};

const LocaleTools& MadeToolsFor(std::string_view code) {
    static std::mutex mutex;
    static std::map<std::string, LocaleTools, std::less<>> made;
    const std::lock_guard lock(mutex);
    if (const auto found = made.find(code); found != made.end()) {
        return found->second;
    }
    const icu::Locale locale(std::string(code).c_str());
    LocaleTools tools;
    UErrorCode status = U_ZERO_ERROR;
    tools.plurals.reset(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status)) {
        tools.plurals.reset();
    }
    status = U_ZERO_ERROR;
    tools.numbers.reset(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status)) {
        tools.numbers.reset();
    } else {
        tools.numbers->setGroupingUsed(true);
        tools.numbers->setMaximumFractionDigits(0);
    }
    status = U_ZERO_ERROR;
    tools.ordinals =
        std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_ORDINAL, locale, status);
    if (U_FAILURE(status)) {
        tools.ordinals.reset();
    }
    status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)
            .toUTF8String(tools.decimalMark = std::string());
    }
    return made.emplace(std::string(code), std::move(tools)).first->second;
}

/// Nearly every ask is of the language shown, and a load asks hundreds of times, for each number
/// grouped and each plural chosen: the last language found on this thread is answered without the
/// lock and the search of the names. Each language's tools stay where they were made.
const LocaleTools& ToolsFor(std::string_view code) {
    thread_local std::string lastCode;
    thread_local const LocaleTools* lastTools = nullptr;
    if (lastTools == nullptr || code != lastCode) {
        lastTools = &MadeToolsFor(code);
        lastCode = code;
    }
    return *lastTools;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    // The narrow no-break space that some languages group with is missing from the game's font.
    for (size_t at = utf8.find("\u202f"); at != std::string::npos; at = utf8.find("\u202f", at)) {
        utf8.replace(at, 3, "\u00a0");
    }
    return utf8;
}

} // namespace

std::string FillPlaceholders(std::string_view text, TermArgs args) {
    if (args.size() == 0 || text.find('{') == std::string_view::npos) {
        return std::string(text);
    }
    std::string filled;
    filled.reserve(text.size() + 16 * args.size());
    size_t from = 0;
    for (size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', from)) {
        const size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto arg = std::ranges::find(args, name, &TermArg::name);
        if (arg == args.end()) {
            filled.append(text.substr(from, open + 1 - from));
            from = open + 1;
            continue;
        }
        filled.append(text.substr(from, open - from));
        filled += arg->text;
        from = close + 1;
    }
    filled.append(text.substr(from));
    return filled;
}

TermTable LoadTerms(const std::filesystem::path& folder) {
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    TermTable table;
    for (const auto& file : files) {
        const engine::Json document = engine::ReadJsonFile(file);
        for (const auto& [term, texts] : document.items()) {
            for (size_t i = 0; i < languages.size(); ++i) {
                const std::string code(languages[i].code);
                const std::string where = file.string() + ": " + term;
                const auto found = texts.find(code);
                if (found == texts.end() || found->is_null()) {
                    throw engine::JsonError("no text in " + code, where);
                }
                TermText& text = table[term][i];
                if (found->is_object()) {
                    for (const auto& [category, form] : found->items()) {
                        text.forms[category] = form.get<std::string>();
                    }
                    if (!text.forms.contains("other")) {
                        throw engine::JsonError("no \"other\" form in " + code, where);
                    }
                    text.text = text.forms.at("other");
                } else {
                    text.text = found->get<std::string>();
                }
                if (text.text.empty()) {
                    throw engine::JsonError("no text in " + code, where);
                }
            }
        }
    }
    return table;
}

bool HasTerm(std::string_view term) {
    return Terms().contains(term);
}

const std::string& Translate(std::string_view term) {
    if (const TermText* text = Find(term)) {
        return text->text;
    }
    static std::set<std::string, std::less<>> unknown;
    if (const auto known = unknown.find(term); known != unknown.end()) {
        return *known;
    }
    engine::Log(engine::LogLevel::Fault, "unknown term \"" + std::string(term) + '"');
    return *unknown.emplace(term).first;
}

std::string Translate(std::string_view term, TermArgs args) {
    return FillPlaceholders(Translate(term), args);
}

std::string TranslateFor(std::string_view languageName, std::string_view term) {
    const TermTable& table = Terms();
    const auto found = table.find(term);
    if (found == table.end()) {
        return std::string(term);
    }
    const size_t index = IndexOf(languageName);
    return found->second[index < languages.size() ? index : 0].text;
}

std::string TranslateCount(std::string_view term, double count, TermArgs args) {
    const TermText* text = Find(term);
    if (!text) {
        return FillPlaceholders(Translate(term), args);
    }
    std::string chosen = text->text;
    if (!text->forms.empty()) {
        const auto form = text->forms.find(PluralCategory(CurrentLanguageCode(), count));
        if (form != text->forms.end()) {
            chosen = form->second;
        }
    }
    // Most terms that count show the count in a placeholder of their own, or not at all, and
    // grouping it the language's way costs more than the rest of the text: it is written only
    // where the text holds `{count}`, which is all that its filling would change.
    if (chosen.find("{count}") != std::string::npos) {
        chosen = FillPlaceholders(chosen, {{"count", GroupedNumber(count)}});
    }
    return FillPlaceholders(chosen, args);
}

std::string PluralCategory(std::string_view languageCode, double count) {
    const LocaleTools& tools = ToolsFor(languageCode);
    if (!tools.plurals || !std::isfinite(count)) {
        return "other";
    }
    return ToUtf8(tools.plurals->select(count));
}

std::string GroupedNumber(double value) {
    return GroupedNumber(CurrentLanguageCode(), value);
}

std::string GroupedNumber(std::string_view languageCode, double value) {
    if (!std::isfinite(value)) {
        return value != value ? "0" : value > 0 ? "\u221e" : "-\u221e";
    }
    // Number texts round halves away from zero.
    const double whole = std::round(value);
    const LocaleTools& tools = ToolsFor(languageCode);
    if (!tools.numbers) {
        return fmt::format("{:.0f}", whole);
    }
    // The amounts below those written with a scale, as each language's format writes them, once
    // written: each costs over a thousand instructions, and a reload writes the same counts and
    // costs of every line again. Any others, and more than a few thousand, are written anew.
    constexpr double keptBelow = 100'000;
    constexpr std::size_t mostKept = 4096;
    struct Key {
        const LocaleTools* tools;
        std::int64_t whole;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>{}(key.tools) ^ std::hash<std::int64_t>{}(key.whole);
        }
    };
    static std::mutex mutex;
    static std::unordered_map<Key, std::string, KeyHash> kept;
    // A negative zero is written with its sign, so only amounts from zero up are kept.
    const bool keep = !std::signbit(whole) && whole < keptBelow;
    const Key key{&tools, keep ? static_cast<std::int64_t>(whole) : 0};
    if (keep) {
        const std::lock_guard lock(mutex);
        if (const auto found = kept.find(key); found != kept.end()) {
            return found->second;
        }
    }
    icu::UnicodeString text;
    tools.numbers->format(whole, text);
    std::string written = ToUtf8(text);
    if (keep) {
        const std::lock_guard lock(mutex);
        if (kept.size() >= mostKept) {
            kept.clear();
        }
        kept.emplace(key, written);
    }
    return written;
}

std::string OrdinalNumber(std::int64_t place) {
    return OrdinalNumber(CurrentLanguageCode(), place);
}

std::string OrdinalNumber(std::string_view languageCode, std::int64_t place) {
    const LocaleTools& tools = ToolsFor(languageCode);
    if (!tools.ordinals) {
        return std::to_string(place);
    }
    // The first places as each language's format writes them, once written: each costs many
    // thousand instructions, and a load writes the same places of a board again. Few places are
    // shown at all; past these, each is written anew.
    constexpr std::int64_t keptPlaces = 1000;
    static std::mutex mutex;
    static std::map<std::pair<const LocaleTools*, std::int64_t>, std::string> kept;
    const bool keep = place >= 0 && place < keptPlaces;
    if (keep) {
        const std::lock_guard lock(mutex);
        if (const auto found = kept.find({&tools, place}); found != kept.end()) {
            return found->second;
        }
    }
    icu::UnicodeString text;
    tools.ordinals->format(static_cast<int64_t>(place), text);
    std::string written = ToUtf8(text);
    if (keep) {
        const std::lock_guard lock(mutex);
        kept.emplace(std::pair{&tools, place}, written);
    }
    return written;
}

std::string LocalDecimals(std::string text) {
    return LocalDecimals(CurrentLanguageCode(), std::move(text));
}

std::string LocalDecimals(std::string_view languageCode, std::string text) {
    const std::string& mark = ToolsFor(languageCode).decimalMark;
    if (mark != ".") {
        for (size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at)) {
            text.replace(at, 1, mark);
            at += mark.size();
        }
    }
    return text;
}

std::string PriceText(std::int64_t cents, std::string_view currencyCode) {
    return PriceText(CurrentLanguageCode(), cents, currencyCode);
}

/// The format of prices in a currency for one language, none where ICU has none; made once, for
/// making one costs far more than a price written with it, and read from any thread.
const icu::NumberFormat* CurrencyFormat(std::string_view languageCode,
                                        std::string_view currencyCode) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<icu::NumberFormat>,
                    std::less<>>
        made;
    const std::lock_guard lock(mutex);
    std::pair<std::string, std::string> key{languageCode, currencyCode};
    if (const auto found = made.find(key); found != made.end()) {
        return found->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(key.first.c_str());
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createCurrencyInstance(locale, status));
    icu::UnicodeString currency = icu::UnicodeString::fromUTF8(key.second);
    if (U_SUCCESS(status) && currency.length() == 3) {
        format->setCurrency(currency.getTerminatedBuffer(), status);
    }
    if (U_FAILURE(status)) {
        format.reset();
    }
    return made.emplace(std::move(key), std::move(format)).first->second.get();
}

std::string PriceText(std::string_view languageCode, std::int64_t cents,
                      std::string_view currencyCode) {
    const double amount = static_cast<double>(cents) / 100;
    const icu::NumberFormat* format = CurrencyFormat(languageCode, currencyCode);
    if (!format) {
        return fmt::format("{:.2f} {}", amount, currencyCode);
    }
    icu::UnicodeString text;
    format->format(amount, text);
    return ToUtf8(text);
}

std::string FoldedCase(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (unicode.isBogus() || unicode.indexOf(static_cast<UChar>(0xFFFD)) >= 0) {
        return std::string(text);
    }
    std::string folded;
    unicode.foldCase().toUTF8String(folded);
    return folded;
}

bool HasLanguage(std::string_view name) {
    return IndexOf(name) < languages.size();
}

std::string_view CurrentLanguage() {
    return languages[CurrentIndex()].name;
}

std::string_view CurrentLanguageCode() {
    return languages[CurrentIndex()].code;
}

void SetCurrentLanguage(std::string_view name) {
    if (HasLanguage(name)) {
        ThisDevice().SetPreference(preferenceKey, std::string(name));
        Services::Current()->language = IndexOf(name);
    }
}

} // namespace platform
