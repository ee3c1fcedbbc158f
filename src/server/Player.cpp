/*
 * Carries out reads and writes on one player's account, wallet, documents, statistics and journal
 * through the `Storage` it was given, and turns keys into public ids and back. Amounts of money
 * pass through `CheckedAmount` before they change a balance or the net worth, and currency codes
 * are checked by `Balance`. Documents are stored as text; a cache, where there is one, spares
 * parsing but does not replace the read from storage, and must forget a document before that is
 * written or erased. Two statistics follow from other data: the level from a written "PlayerSave",
 * the net worth from the account row.
 */
#include "server/Player.h"

#include "server/DocumentCache.h"
#include "server/Refusal.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace server {

using engine::Json;

namespace {

// Multiplying by an odd number permutes the 64-bit values, so ids differ and all look alike.
constexpr std::uint64_t idFactor = 0x9E3779B97F4A7C15;
constexpr std::uint64_t inverseIdFactor = 0xF1DE83E19937733D;
// The product wraps modulo 2^64 to exactly 1, which is what lets `KeyOfPublicId` undo `PublicId`.
// Changing one factor means computing the other anew.
static_assert(idFactor * inverseIdFactor == 1);

// Sums are made in double and held to this before they become an int, since converting a double
// beyond the range of int is undefined.
constexpr double largestBalance = std::numeric_limits<int>::max();
/// Its thousands still fit the statistic.
constexpr double largestNetworth = 9e21;

constexpr int journalLength = 10'000;
constexpr std::size_t longestJournalEntry = 8'000;

// Turns away NaN and infinity as well as negative amounts, so that the rounding, comparing and
// converting that follow see finite numbers. Zero passes.
double CheckedAmount(double amount) {
    if (!std::isfinite(amount) || amount < 0) {
        throw Refusal("InvalidParams", "An amount must be a number that is not negative");
    }
    return amount;
}

/// Reads a save only as far as its "PlayerLevel"; parsing all of it would double the cost of
/// saving.
class LevelFinder final : public Json::json_sax_t {
public:
    // Stays empty when the save has no usable level.
    std::optional<std::int64_t> level;

    // Depth 1 is the inside of the outermost object, so a nested key of that name does not count:
    // {"A":{"PlayerLevel":3},"PlayerLevel":7} gives 7. The flag is set anew at each key and so
    // concerns the value that comes next.
    bool key(string_t& name) override {
        atLevel = depth == 1 && name == "PlayerLevel";
        return true;
    }
    // The parser reports whole numbers without a minus sign here. A level that is negative,
    // fractional or too large for an int leaves `level` empty, but still ends the search.
    // Returning false is what stops the parser.
    bool number_unsigned(number_unsigned_t value) override {
        if (atLevel && value <= std::numeric_limits<int>::max()) {
            level = static_cast<std::int64_t>(value);
        }
        return !atLevel;
    }
    bool start_object(std::size_t) override { return Nest(1); }
    bool end_object() override { return Nest(-1); }
    bool start_array(std::size_t) override { return Nest(1); }
    bool end_array() override { return Nest(-1); }
    bool null() override { return !atLevel; }
    bool boolean(bool) override { return !atLevel; }
    bool number_integer(number_integer_t) override { return !atLevel; }
    bool number_float(number_float_t, const string_t&) override { return !atLevel; }
    bool string(string_t&) override { return !atLevel; }
    bool binary(binary_t&) override { return !atLevel; }
    // Returning false ends the parse without an exception, so a malformed save is still stored. A
    // level found before the malformed part counts, as the parser has stopped by then.
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
        return false;
    }

private:
    // An object or array as the value of "PlayerLevel" also ends the search, with no level found.
    bool Nest(int change) {
        depth += change;
        return !atLevel;
    }

    int depth = 0;
    bool atLevel = false;
};

/// Turns a value into what its text parses back to: a number that is not negative is read as
/// unsigned, and one that is not finite is written as null. False where the text would not be
/// read back as a value of the same shape.
bool AsParsed(Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
    case Json::value_t::array:
        for (Json& part : value) {
            // On failure the parts already visited stay converted, so the caller must drop the
            // whole value.
            if (!AsParsed(part)) {
                return false;
            }
        }
        return true;
    case Json::value_t::number_integer:
        // A 5 held as signed becomes an unsigned 5; -5 stays signed, as the parser would read it.
        if (const auto number = value.get<std::int64_t>(); number >= 0) {
            value = static_cast<std::uint64_t>(number);
        }
        return true;
    case Json::value_t::number_float:
        if (!std::isfinite(value.get<double>())) {
            value = nullptr;
        }
        return true;
    // These are printed, but not as text that parses back to the same kind of value.
    case Json::value_t::binary:
    case Json::value_t::discarded:
        return false;
    default:
        return true;
    }
}

} // namespace

// The product wraps modulo 2^64: key 1 gives "9E3779B97F4A7C15", and key 2 gives
// "3C6EF372FE94F82A", the carry being lost.
std::string PublicId(PlayerKey key) {
    // Sixteen hexadecimal digits in capitals, leading zeros kept; a board's answer writes dozens.
    std::uint64_t number = static_cast<std::uint64_t>(key) * idFactor;
    std::string id(16, '0');
    // Fills from the right, four bits at a time, and runs over all sixteen places even once the
    // number is down to zero.
    for (auto digit = id.rbegin(); digit != id.rend(); ++digit, number >>= 4) {
        *digit = "0123456789ABCDEF"[number & 15];
    }
    return id;
}

// Parsing here is lenient: text that is no number leaves 0, and trailing characters are ignored.
// Printing the key again and comparing is the real check, which refuses lower case, missing zeros
// and extra characters. A result tells that the id is well formed, not that such a player exists.
std::optional<PlayerKey> KeyOfPublicId(const std::string& playerId) {
    std::uint64_t number = 0;
    std::from_chars(playerId.data(), playerId.data() + playerId.size(), number, 16);
    const auto key = static_cast<PlayerKey>(number * inverseIdFactor);
    return PublicId(key) == playerId ? std::optional(key) : std::nullopt;
}

// The player must have an account row: `value()` throws on an empty optional, and that is no
// `Refusal`. `Banned` works the same way.
AccountRow Player::Account() const {
    return storage.Account(key).value();
}

bool Player::Banned() const {
    return storage.Banned(key).value();
}

void Player::AddCentsSpent(int cents) {
    // Reads the whole row, changes one field and writes it all back, so nothing else may update
    // the account between the two steps.
    AccountRow account = Account();
    account.centsSpent += cents;
    storage.UpdateAccount(key, account);
}

bool Player::ClaimOnce(const std::string& what) {
    return storage.Claim(key, what);
}

std::optional<std::string> Player::Receipt(const std::string& kind, const std::string& id) const {
    return storage.Receipt(key, kind, id);
}

void Player::KeepReceipt(const std::string& kind, const std::string& id, const std::string& given) {
    storage.PutReceipt(key, kind, id, given);
}

// `AddCurrency` and `SpendCurrency` come through here too, which is how an unknown code is refused
// before anything is written.
int Player::Balance(const std::string& code) const {
    if (!currency::IsCode(code)) {
        throw Refusal("InvalidCurrency", fmt::format("There is no currency \"{}\"", code));
    }
    return storage.Balance(key, code);
}

void Player::AddCurrency(const std::string& code, double amount) {
    // Halves round to the even number in the default rounding mode, so 2.5 adds 2. A balance of
    // 2,147,483,000 plus 1,000 passes the int range as a double and is stored as 2,147,483,647.
    const double balance = Balance(code) + std::nearbyint(CheckedAmount(amount));
    storage.SetBalance(key, code, static_cast<int>(std::min(balance, largestBalance)));
}

int Player::SpendCurrency(const std::string& code, double amount) {
    const double cost = std::nearbyint(CheckedAmount(amount));
    const int balance = Balance(code);
    // Compared as doubles, before the cost is converted: a cost that is no more than the balance
    // surely fits an int.
    if (cost > balance) {
        throw Refusal("InsufficientFunds",
                      fmt::format("Not enough {}: {:.0f} needed, {} held", code, cost, balance));
    }
    storage.SetBalance(key, code, balance - static_cast<int>(cost));
    return static_cast<int>(cost);
}

void Player::InvestCash(double amount) {
    // Adds what was really taken, not the amount asked for: 2.5 takes 2 in cash and adds 2 to the
    // net worth.
    AddNetworth(SpendCurrency(currency::cash, amount));
}

void Player::AddNetworth(double amount) {
    AccountRow account = Account();
    account.networth = std::min(account.networth + CheckedAmount(amount), largestNetworth);
    storage.UpdateAccount(key, account);
    // The conversion drops the fraction, so 1,999 counts as 1. At the cap, 9e21 / 1000 is 9e18,
    // just under the largest 64-bit integer of about 9.22e18.
    SetStatistic(networthStatistic, static_cast<std::int64_t>(account.networth / 1000));
}

platform::Documents Player::Documents(Scope scope, const std::vector<std::string>& keys) const {
    return storage.Documents(key, scope, keys);
}

std::optional<platform::Documents> Player::DocumentsWithin(Scope scope,
                                                           const std::vector<std::string>& keys,
                                                           std::int64_t mostBytes) const {
    return storage.DocumentsWithin(key, scope, keys, mostBytes);
}

DocumentSizes Player::SizeOfDocuments(Scope scope, const std::vector<std::string>& keys) const {
    return storage.SizeOfDocuments(key, scope, keys);
}

std::optional<std::string> Player::ReadText(Scope scope, const std::string& name) const {
    return storage.Document(key, scope, name);
}

void Player::AppendQuoted(std::string& out, Scope scope, const std::string& name,
                          const std::string& text) const {
    if (cache) {
        cache->AppendQuoted(out, key, scope, name, text);
    } else {
        engine::detail::AppendQuoted(out, text);
    }
}

Json Player::Read(Scope scope, const std::string& name) const {
    return *ReadShared(scope, name);
}

std::shared_ptr<const Json> Player::ReadShared(Scope scope, const std::string& name) const {
    // One null document is shared by all calls that miss, so that callers such as `Read` can
    // dereference the result without a test.
    static const auto missing = std::make_shared<const Json>();
    const std::optional<std::string> text = ReadText(scope, name);
    if (!text) {
        return missing;
    }
    return cache ? cache->Parsed(key, scope, name, *text) : DocumentCache::Parse(scope, *text);
}

std::shared_ptr<const Json> Player::ReadMembers(Scope scope, const std::string& name,
                                                const DocumentCache::Members& members) const {
    static const auto missing = std::make_shared<const Json>();
    const std::optional<std::string> text = ReadText(scope, name);
    if (!text) {
        return missing;
    }
    return cache ? cache->Parsed(key, scope, name, *text, &members)
                 : DocumentCache::Parse(scope, *text, &members);
}

void Player::WriteText(Scope scope, const std::string& name, const std::string& text) {
    // The parsed form held so far belongs to the old text, so it goes before the new text is
    // stored.
    if (cache) {
        cache->Forget(key, scope, name);
    }
    storage.PutDocument(key, scope, name, text);
    if (scope == Scope::Player && name == "PlayerSave") {
        LevelFinder finder;
        Json::sax_parse(text, &finder);
        // A save without a usable level leaves the statistic as it was.
        if (finder.level) {
            SetStatistic(levelStatistic, *finder.level);
        }
    }
}

void Player::Write(Scope scope, const std::string& name, const Json& document) {
    std::string text = document.dump();
    WriteText(scope, name, text);
    // The service reads its own documents back, often in a later call: what it wrote is kept as
    // the text parses, so that the read finds it parsed. A client's documents are parsed within
    // limits, so they are left to be read.
    if (cache && scope != Scope::Player && text.size() <= DocumentCache::longestText) {
        // Works on a copy, because `AsParsed` changes its argument and the document is the
        // caller's. This must come after `WriteText`, which makes the cache forget this very
        // document.
        Json parsed = document;
        if (AsParsed(parsed)) {
            cache->Keep(key, scope, name, text, std::make_shared<const Json>(std::move(parsed)));
        }
    }
}

void Player::Erase(Scope scope, const std::string& name) {
    if (cache) {
        cache->Forget(key, scope, name);
    }
    storage.DeleteDocument(key, scope, name);
}

void Player::Derive(Scope scope, const std::string& name, engine::Json value) const {
    if (cache) {
        cache->Derive(key, scope, name, std::move(value));
    }
}

std::int64_t Player::Statistic(const std::string& name) const {
    return storage.Statistic(key, name).value_or(0);
}

void Player::SetStatistic(const std::string& name, std::int64_t value) {
    storage.SetStatistic(key, name, value);
}

void Player::Record(JournalKind kind, const std::string& name, const std::string& body) {
    // Name and body are cut separately, at 8,000 bytes each. The entry bears the time the player
    // was opened with, not that of the write.
    storage.AddToJournal(
        kind, {key, now, name.substr(0, longestJournalEntry), body.substr(0, longestJournalEntry)},
        journalLength);
}

} // namespace server
