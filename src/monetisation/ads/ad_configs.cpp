/*
 * Reads the ad configuration from JSON into an Ad_Configs record, writes it back, and answers
 * lookups by action and page. LoadAsset and Parse both lead to FromJson, which checks the set of
 * keys and then lets each entry of Keys() read its value into a fresh record. A reader that meets
 * a bad value calls Fail, whose exception carries the path of the field, and FromJson turns it
 * into a failed result. ToJson writes the same key names, so a field added to the record needs a
 * line there and in Keys().
 */
#include "monetisation/ads/ad_configs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/log.hpp"
#include "host/resources.hpp"

namespace {

using nlohmann::json;

// Gives messages such as "Ad_Configs.AdDelay: expected an integer"; an empty field stands for the
// record itself. It never returns, so code after a failed check is not reached.
[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw std::invalid_argument((field.empty() ? "Ad_Configs: " : "Ad_Configs." + field + ": ") + what);
}

// An integer in [lo, hi]. A JSON number too large for 64 signed bits (2^64 - 1) is out of range,
// never wrapped to a negative value.
int ReadIntIn(const json& j, const std::string& field, long long lo, long long hi) {
    if (!j.is_number_integer()) Fail(field, "expected an integer");
    // Compared as unsigned before any signed read, which could turn the value negative. The cast
    // of hi needs hi to be 0 or more, as it is for each caller.
    const bool tooLarge = j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(hi);
    const long long v = tooLarge ? hi : j.get<long long>();
    if (tooLarge || v < lo || v > hi) {
        Fail(field, j.dump() + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
    }
    return static_cast<int>(v);
}

int ReadInt(const json& j, const std::string& field) { return ReadIntIn(j, field, INT32_MIN, INT32_MAX); }
int ReadSeconds(const json& j, const std::string& field) { return ReadIntIn(j, field, 0, INT32_MAX); }
int ReadSwitch(const json& j, const std::string& field) { return ReadIntIn(j, field, 0, 1); }
int ReadLevel(const json& j, const std::string& field) { return ReadIntIn(j, field, 1, INT32_MAX); }
int ReadCoins(const json& j, const std::string& field) { return ReadIntIn(j, field, 0, Ad_Configs::kMaxGiftCoins); }

float ReadFloat(const json& j, const std::string& field) {
    if (!j.is_number()) Fail(field, "expected a number");
    const double v = j.get<double>();
    // Tested before narrowing, because a double beyond float's range has no defined float value:
    // 1e39 is refused. The negated <= also refuses NaN, for which <= is false.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) Fail(field, j.dump() + " is out of range");
    return static_cast<float>(v);
}

bool ReadBool(const json& j, const std::string& field) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return ReadIntIn(j, field, 0, 1) != 0;
    Fail(field, "expected true or false");
}

std::string ReadString(const json& j, const std::string& field) {
    // A null counts as an empty string, so a key may be present without a value, and a null inside
    // a list keeps its place as an empty element.
    if (j.is_null()) return {};
    if (!j.is_string()) Fail(field, "expected a string");
    return j.get<std::string>();
}

// With the element reader as a template argument, ReadIntList<ReadLevel> has the same signature as
// the plain readers and fits the key table. A 0 as the second rating level is reported at
// "RatingPopInLevels[1]".
template <int (*Element)(const json&, const std::string&)>
std::vector<int> ReadIntList(const json& j, const std::string& field) {
    if (!j.is_array()) Fail(field, "expected a list of integers");
    std::vector<int> out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(Element(j[i], field + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<std::string> ReadStringList(const json& j, const std::string& field) {
    if (!j.is_array()) Fail(field, "expected a list of strings");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(ReadString(j[i], field + "[" + std::to_string(i) + "]"));
    return out;
}

std::string KeyList(const std::vector<std::string_view>& keys) {
    std::string list;
    for (std::string_view k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
    return list;
}

// Every key of `obj` is one of `keys` (a misspelt key is most likely one the record needs: say so
// instead of reading the record as if it were not there), and every one of `keys` is present.
void RequireExactly(const json& obj, const std::string& where, const std::vector<std::string_view>& keys) {
    // Unknown keys are looked for before missing ones: with "AdDelya" in place of "AdDelay" both
    // checks would fail, and this order names the word that is really in the JSON.
    for (const auto& [name, value] : obj.items()) {
        if (std::find(keys.begin(), keys.end(), name) == keys.end())
            Fail(where, "unknown key " + json(name).dump() + " (the keys are " + KeyList(keys) + ")");
    }
    for (std::string_view k : keys) {
        if (!obj.contains(k)) Fail(where, "missing key \"" + std::string(k) + "\"");
    }
}

// Takes a value by name or by number, so "Lvl_Win" and 4 give the same action. The numeric form
// relies on values running from 0 to count - 1; with 9 actions, 9 is refused.
template <class E>
E ReadLabel(const json& j, const std::string& field, int count, std::optional<E> (*fromName)(std::string_view)) {
    if (j.is_string()) {
        if (auto e = fromName(j.get<std::string>())) return *e;
        Fail(field, "unknown name " + j.dump());
    }
    return static_cast<E>(ReadIntIn(j, field, 0, count - 1));
}

// A table with one entry per value of E, each {"<labelKey>": name or value, "IsActive": bool}, in
// any order. An entry is placed by its label, so the table is always in the order of the values;
// a label given twice or a value without an entry is an error.
template <class Entry, class E>
std::vector<Entry> ReadTable(const json& j, const std::string& field, const char* labelKey, int count,
                             std::optional<E> (*fromName)(std::string_view), std::string_view (*nameOf)(E)) {
    if (!j.is_array()) Fail(field, "expected a list of entries");
    std::vector<Entry> table(static_cast<std::size_t>(count));
    // For each value, the index of the input entry that named it, or -1 while none has.
    std::vector<int> seenAt(static_cast<std::size_t>(count), -1);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const json& e = j[i];
        const std::string entry = field + "[" + std::to_string(i) + "]";
        if (!e.is_object()) Fail(entry, "expected an object");
        // Has to come before the e[...] reads: on a const object, operator[] with an absent key is
        // undefined behaviour.
        RequireExactly(e, entry, {labelKey, "IsActive"});
        const E label = ReadLabel<E>(e[labelKey], entry + "." + labelKey, count, fromName);
        const auto at = static_cast<std::size_t>(label);
        if (seenAt[at] >= 0) {
            Fail(entry, std::string(nameOf(label)) + " has an entry already (" + field + "[" +
                            std::to_string(seenAt[at]) + "]); each has one entry");
        }
        seenAt[at] = static_cast<int>(i);
        // The label decides the position: an entry naming "Lvl_Win" lands at index 4 even when it
        // comes first in the list, and the lookups by value depend on that.
        table[at] = Entry{label, ReadBool(e["IsActive"], entry + ".IsActive")};
    }
    // Each entry has filled a slot of its own, so a list that is too long has already failed as a
    // duplicate. What is left to find is a slot still at -1, and the lowest one is reported.
    for (int v = 0; v < count; ++v) {
        if (seenAt[static_cast<std::size_t>(v)] < 0)
            Fail(field, "no entry for " + std::string(nameOf(static_cast<E>(v))) + " (needs " + std::to_string(count) +
                            " entries, one each)");
    }
    return table;
}

// The record's keys, each with how its value is read into the record.
struct Key {
    std::string_view name;
    void (*read)(const json&, Ad_Configs&);
};

// The field's name serves as the member and, turned into text, as the JSON key and the path in
// messages, so renaming a member also changes the key that is accepted.
#define TWINLINK_AD_KEY(field, reader)                                                                                 \
    Key {                                                                                                              \
#field, [](const json& j, Ad_Configs& c) { c.field = reader(j, #field); }                                      \
    }

// Built on the first call and shared afterwards. Values are read in this order, so of several bad
// ones the earliest in the list is reported.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = {
        TWINLINK_AD_KEY(CurrentVersion, ReadString),
        TWINLINK_AD_KEY(AdDelay, ReadSeconds),
        TWINLINK_AD_KEY(LastAdShownTime, ReadFloat),
        TWINLINK_AD_KEY(IsDebugOn, ReadSwitch),
        TWINLINK_AD_KEY(IsAdsOn, ReadSwitch),
        TWINLINK_AD_KEY(IsMenuAdOn, ReadSwitch),
        TWINLINK_AD_KEY(WatchToUnlockPopList_LC, ReadIntList<ReadLevel>),
        TWINLINK_AD_KEY(WatchToUnlockPopList_LF, ReadIntList<ReadLevel>),
        TWINLINK_AD_KEY(RatingPopInLevels, ReadIntList<ReadLevel>),
        TWINLINK_AD_KEY(SharingPopInLevels, ReadIntList<ReadLevel>),
        TWINLINK_AD_KEY(GiftPopInLevels, ReadIntList<ReadLevel>),
        TWINLINK_AD_KEY(GiftBoxCoinsList, ReadIntList<ReadCoins>),
        TWINLINK_AD_KEY(MenuAdImgLink, ReadString),
        TWINLINK_AD_KEY(ExitAdImgLink, ReadString),
        TWINLINK_AD_KEY(MenuAdLinkTo, ReadString),
        TWINLINK_AD_KEY(ExitAdLinkTo, ReadString),
        TWINLINK_AD_KEY(MenuAdUrl, ReadString),
        TWINLINK_AD_KEY(MgImgLinkList, ReadStringList),
        TWINLINK_AD_KEY(MgLinkToList, ReadStringList),
        Key{"M_Ad_ButtonAction",
            [](const json& j, Ad_Configs& c) {
                c.M_Ad_ButtonAction = ReadTable<Ad_ButtonAction, Actiontype>(
                    j, "M_Ad_ButtonAction", "CurrentAction", kActiontypeCount, ActiontypeFromName, ActiontypeName);
            }},
        Key{"M_Ad_BannerAtPage",
            [](const json& j, Ad_Configs& c) {
                c.M_Ad_BannerAtPage = ReadTable<Ad_BannerAtPage, PageType>(
                    j, "M_Ad_BannerAtPage", "CurrentPage", kPageTypeCount, PageTypeFromName, PageTypeName);
            }},
        TWINLINK_AD_KEY(RotationAdsList, ReadIntList<ReadInt>),
        TWINLINK_AD_KEY(RotationVideoAdsList, ReadIntList<ReadInt>),
        TWINLINK_AD_KEY(RotationBannerAdsList, ReadIntList<ReadInt>),
        TWINLINK_AD_KEY(AdPriorityList, ReadIntList<ReadInt>),
        TWINLINK_AD_KEY(IsRwdAdBreakEnabled, ReadSwitch),
        TWINLINK_AD_KEY(AdStartFromlvl, ReadSeconds),
    };
    return keys;
}

#undef TWINLINK_AD_KEY

}  // namespace

// CurrentVersion, GiftBoxCoinsList, AdPriorityList and AdStartFromlvl are not assigned here and
// keep what the record held before the call.
void Ad_Configs::InitValues() {
    AdDelay = 0;
    LastAdShownTime = 0.0f;
    IsDebugOn = 1;
    IsAdsOn = 1;
    IsMenuAdOn = 1;

    WatchToUnlockPopList_LC.clear();
    WatchToUnlockPopList_LF.clear();
    GiftPopInLevels.clear();
    RatingPopInLevels = {2, 5};
    SharingPopInLevels = {50};

    MenuAdImgLink.clear();
    MenuAdLinkTo.clear();
    ExitAdImgLink.clear();
    ExitAdLinkTo.clear();
    MenuAdUrl.clear();
    MgImgLinkList.clear();
    MgLinkToList.clear();

    std::string text = "button actions =[";
    // Logs the action table as it was before the reset; a newly created record prints "button
    // actions =[] count=0".
    for (std::size_t i = 0; i < M_Ad_ButtonAction.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::string(ActiontypeName(M_Ad_ButtonAction[i].CurrentAction)) + ":" +
                (M_Ad_ButtonAction[i].IsActive ? "on" : "off");
    }
    text += "] count=" + std::to_string(M_Ad_ButtonAction.size());
    host::Log::Info(text);

    // A table shorter than its enumeration (a newly created record has none) is completed with
    // labelled entries, so every action and page can be looked up afterwards.
    for (int i = static_cast<int>(M_Ad_ButtonAction.size()); i < kActiontypeCount; ++i) {
        // Starting at the present size, a table of 3 entries gains the actions 3 to 8 and keeps
        // its first three.
        M_Ad_ButtonAction.push_back({static_cast<Actiontype>(i), false});
    }
    for (int i = static_cast<int>(M_Ad_BannerAtPage.size()); i < kPageTypeCount; ++i) {
        M_Ad_BannerAtPage.push_back({static_cast<PageType>(i), false});
    }

    // Everything is switched off first, so wins and failures end up as the only active actions.
    // Indexing by value is in range because the table was completed above.
    for (auto& entry : M_Ad_ButtonAction) entry.IsActive = false;
    M_Ad_ButtonAction[static_cast<std::size_t>(Actiontype::Lvl_Win)].IsActive = true;
    M_Ad_ButtonAction[static_cast<std::size_t>(Actiontype::Lvl_Fail)].IsActive = true;

    for (auto& entry : M_Ad_BannerAtPage) entry.IsActive = false;
    M_Ad_BannerAtPage[static_cast<std::size_t>(PageType::Pause)].IsActive = true;

    RotationAdsList = {1};
    RotationVideoAdsList = {1};
    RotationBannerAdsList = {1};

    IsRwdAdBreakEnabled = 0;
}

// Finds the action by position, so the answer is right only while the table is in value order. An
// empty table gives false.
bool Ad_Configs::ActionShowsInterstitial(Actiontype action) const {
    const auto i = static_cast<std::size_t>(action);
    return static_cast<int>(action) >= 0 && i < M_Ad_ButtonAction.size() && M_Ad_ButtonAction[i].IsActive;
}

bool Ad_Configs::PageHasBanner(PageType page) const {
    const auto i = static_cast<std::size_t>(page);
    return static_cast<int>(page) >= 0 && i < M_Ad_BannerAtPage.size() && M_Ad_BannerAtPage[i].IsActive;
}

host::Result<Ad_Configs> Ad_Configs::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return host::Fail("Ad_Configs: expected a JSON object");
    // The key readers stop at the first fault by throwing std::invalid_argument; it never leaves
    // this function.
    try {
        std::vector<std::string_view> names;
        for (const Key& key : Keys()) names.push_back(key.name);
        // Once this passes, each key is known to exist, so the at() below cannot miss.
        RequireExactly(j, "", names);
        // Filled locally and returned after the last key, so a fault halfway through does not hand
        // out a partly read record.
        Ad_Configs c;
        for (const Key& key : Keys()) key.read(j.at(std::string(key.name)), c);
        return c;
    } catch (const std::invalid_argument& e) {
        return host::Fail(e.what());
    }
}

host::Result<Ad_Configs> Ad_Configs::Parse(std::string_view text) {
    // The false turns parse exceptions off: bad text gives a discarded value, which must be tested
    // before j is used.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return host::Fail("not valid JSON");
    return FromJson(j);
}

// FromJson takes the result back only if both tables are complete: a default-constructed record
// writes them as empty lists, which ReadTable refuses.
nlohmann::json Ad_Configs::ToJson() const {
    json j;
    j["CurrentVersion"] = CurrentVersion;
    j["AdDelay"] = AdDelay;
    j["LastAdShownTime"] = LastAdShownTime;
    j["IsDebugOn"] = IsDebugOn;
    j["IsAdsOn"] = IsAdsOn;
    j["IsMenuAdOn"] = IsMenuAdOn;
    j["WatchToUnlockPopList_LC"] = WatchToUnlockPopList_LC;
    j["WatchToUnlockPopList_LF"] = WatchToUnlockPopList_LF;
    j["RatingPopInLevels"] = RatingPopInLevels;
    j["SharingPopInLevels"] = SharingPopInLevels;
    j["GiftPopInLevels"] = GiftPopInLevels;
    j["GiftBoxCoinsList"] = GiftBoxCoinsList;
    j["MenuAdImgLink"] = MenuAdImgLink;
    j["ExitAdImgLink"] = ExitAdImgLink;
    j["MenuAdLinkTo"] = MenuAdLinkTo;
    j["ExitAdLinkTo"] = ExitAdLinkTo;
    j["MenuAdUrl"] = MenuAdUrl;
    j["MgImgLinkList"] = MgImgLinkList;
    j["MgLinkToList"] = MgLinkToList;
    // An explicit array, so that an empty table is written as [] and not as null, which is no list
    // to ReadTable.
    json actions = json::array();
    for (const auto& e : M_Ad_ButtonAction) {
        // Writes the entry's own label, not one derived from its position. Reading places entries
        // by label, so the two must agree for the table to come back unchanged.
        actions.push_back({{"CurrentAction", std::string(ActiontypeName(e.CurrentAction))}, {"IsActive", e.IsActive}});
    }
    j["M_Ad_ButtonAction"] = actions;
    json pages = json::array();
    for (const auto& e : M_Ad_BannerAtPage) {
        pages.push_back({{"CurrentPage", std::string(PageTypeName(e.CurrentPage))}, {"IsActive", e.IsActive}});
    }
    j["M_Ad_BannerAtPage"] = pages;
    j["RotationAdsList"] = RotationAdsList;
    j["RotationVideoAdsList"] = RotationVideoAdsList;
    j["RotationBannerAdsList"] = RotationBannerAdsList;
    j["AdPriorityList"] = AdPriorityList;
    j["IsRwdAdBreakEnabled"] = IsRwdAdBreakEnabled;
    j["AdStartFromlvl"] = AdStartFromlvl;
    return j;
}

std::optional<Ad_Configs> Ad_Configs::LoadAsset(const std::string& path) {
    const nlohmann::json* j = host::Resources::LoadJson(path);
    if (j == nullptr) {
        host::Log::Error("Ad_Configs: no data asset \"" + path + "\"");
        return std::nullopt;
    }
    host::Result<Ad_Configs> record = FromJson(*j);
    if (!record) {
        host::Log::Error("Ad_Configs: asset \"" + path + "\" is malformed: " + record.error());
        return std::nullopt;
    }
    return std::move(record).value();
}
