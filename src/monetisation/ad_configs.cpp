/*
 * Converts the ad configuration between JSON and a typed record, resets it to recommended values
 * and answers table lookups. LoadAsset fetches the parsed asset and hands it to FromJson, which
 * fills a default record through small typed readers. The readers report bad input by throwing,
 * and LoadAsset turns that into a log line and an empty result. The action and page tables are
 * indexed by enumeration value, so the order of their entries carries meaning in reading, writing
 * and lookup alike.
 */
#include "monetisation/ad_configs.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/log.hpp"
#include "host/resources.hpp"

namespace {

using nlohmann::json;

// Marked noreturn so that readers such as ReadBool can end in a Fail call without a return
// statement.
[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw std::invalid_argument("Ad_Configs." + field + ": " + what);
}

int ReadInt(const json& j, const std::string& field) {
    // A whole number written as 90.0 is parsed as floating point and is rejected here.
    if (!j.is_number_integer()) Fail(field, "expected an integer");
    const auto v = j.get<long long>();
    // The wide read comes first so the range can be checked before narrowing: 3000000000 fails
    // instead of wrapping.
    if (v < INT32_MIN || v > INT32_MAX) Fail(field, "integer out of range");
    return static_cast<int>(v);
}

float ReadFloat(const json& j, const std::string& field) {
    if (!j.is_number()) Fail(field, "expected a number");
    return j.get<float>();
}

bool ReadBool(const json& j, const std::string& field) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<long long>() != 0;
    Fail(field, "expected true or false");
}

std::string ReadString(const json& j, const std::string& field) {
    // Null reads as empty text, so a null inside a string list still takes up its position.
    if (j.is_null()) return {};
    if (!j.is_string()) Fail(field, "expected a string");
    return j.get<std::string>();
}

std::vector<int> ReadIntList(const json& j, const std::string& field) {
    if (!j.is_array()) Fail(field, "expected a list of integers");
    std::vector<int> out;
    // The index goes into the field name, so a bad third entry is reported as, for example,
    // RatingPopInLevels[2].
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(ReadInt(j[i], field + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<std::string> ReadStringList(const json& j, const std::string& field) {
    if (!j.is_array()) Fail(field, "expected a list of strings");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(ReadString(j[i], field + "[" + std::to_string(i) + "]"));
    return out;
}

template <class E>
E ReadEnum(const json& j, const std::string& field, int count, std::optional<E> (*fromName)(std::string_view)) {
    if (j.is_string()) {
        if (auto e = fromName(j.get<std::string>())) return *e;
        Fail(field, "unknown name \"" + j.get<std::string>() + "\"");
    }
    const int v = ReadInt(j, field);
    // The cast below expects a value from 0 to count - 1, which assumes an enumeration numbered
    // from 0 without gaps.
    if (v < 0 || v >= count) Fail(field, "value " + std::to_string(v) + " out of range");
    return static_cast<E>(v);
}

template <class T>
void Read(const json& obj, const char* key, T& target, T (*reader)(const json&, const std::string&)) {
    auto it = obj.find(key);
    // A found value replaces the target, so a RotationAdsList of [3] yields {3}, not {1, 2, 3}; a
    // missing key leaves the target untouched.
    if (it != obj.end()) target = reader(*it, key);
}

}  // namespace

// Assigns fixed values field by field; CurrentVersion, GiftBoxCoinsList, AdPriorityList and
// AdStartFromlvl are not assigned and keep what they held.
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

    // Logged before the tables are completed and reset, so it shows the incoming state; a new
    // record gives "button actions =[] count=0".
    std::string text = "button actions =[";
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
        // Filling starts at the current size, so existing entries stay in place and each added
        // label equals its index; with 3 entries the first one added has value 3.
        M_Ad_ButtonAction.push_back({static_cast<Actiontype>(i), false});
    }
    for (int i = static_cast<int>(M_Ad_BannerAtPage.size()); i < kPageTypeCount; ++i) {
        M_Ad_BannerAtPage.push_back({static_cast<PageType>(i), false});
    }

    // Every entry is switched off first, so flags set earlier do not survive beside the ones
    // enabled below.
    for (auto& entry : M_Ad_ButtonAction) entry.IsActive = false;
    // Direct indexing relies on the completion loops above; on a shorter table it would run past
    // the end.
    M_Ad_ButtonAction[static_cast<std::size_t>(Actiontype::Lvl_Win)].IsActive = true;
    M_Ad_ButtonAction[static_cast<std::size_t>(Actiontype::Lvl_Fail)].IsActive = true;

    for (auto& entry : M_Ad_BannerAtPage) entry.IsActive = false;
    M_Ad_BannerAtPage[static_cast<std::size_t>(PageType::Pause)].IsActive = true;

    RotationAdsList = {1};
    RotationVideoAdsList = {1};
    RotationBannerAdsList = {1};

    IsRwdAdBreakEnabled = 0;
}

bool Ad_Configs::ActionShowsInterstitial(Actiontype action) const {
    const auto i = static_cast<std::size_t>(action);
    // The bounds tests must precede the indexing. The result depends on the table alone; IsAdsOn
    // is not consulted here.
    return static_cast<int>(action) >= 0 && i < M_Ad_ButtonAction.size() && M_Ad_ButtonAction[i].IsActive;
}

bool Ad_Configs::PageHasBanner(PageType page) const {
    const auto i = static_cast<std::size_t>(page);
    return static_cast<int>(page) >= 0 && i < M_Ad_BannerAtPage.size() && M_Ad_BannerAtPage[i].IsActive;
}

Ad_Configs Ad_Configs::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("Ad_Configs: expected a JSON object");
    // Starts from the defaults, whose two tables are empty, so the entries appended below land at
    // their JSON positions.
    Ad_Configs c;
    Read(j, "CurrentVersion", c.CurrentVersion, ReadString);
    Read(j, "AdDelay", c.AdDelay, ReadInt);
    Read(j, "LastAdShownTime", c.LastAdShownTime, ReadFloat);
    Read(j, "IsDebugOn", c.IsDebugOn, ReadInt);
    Read(j, "IsAdsOn", c.IsAdsOn, ReadInt);
    Read(j, "IsMenuAdOn", c.IsMenuAdOn, ReadInt);
    Read(j, "WatchToUnlockPopList_LC", c.WatchToUnlockPopList_LC, ReadIntList);
    Read(j, "WatchToUnlockPopList_LF", c.WatchToUnlockPopList_LF, ReadIntList);
    Read(j, "RatingPopInLevels", c.RatingPopInLevels, ReadIntList);
    Read(j, "SharingPopInLevels", c.SharingPopInLevels, ReadIntList);
    Read(j, "GiftPopInLevels", c.GiftPopInLevels, ReadIntList);
    Read(j, "GiftBoxCoinsList", c.GiftBoxCoinsList, ReadIntList);
    Read(j, "MenuAdImgLink", c.MenuAdImgLink, ReadString);
    Read(j, "ExitAdImgLink", c.ExitAdImgLink, ReadString);
    Read(j, "MenuAdLinkTo", c.MenuAdLinkTo, ReadString);
    Read(j, "ExitAdLinkTo", c.ExitAdLinkTo, ReadString);
    Read(j, "MenuAdUrl", c.MenuAdUrl, ReadString);
    Read(j, "MgImgLinkList", c.MgImgLinkList, ReadStringList);
    Read(j, "MgLinkToList", c.MgLinkToList, ReadStringList);
    Read(j, "RotationAdsList", c.RotationAdsList, ReadIntList);
    Read(j, "RotationVideoAdsList", c.RotationVideoAdsList, ReadIntList);
    Read(j, "RotationBannerAdsList", c.RotationBannerAdsList, ReadIntList);
    Read(j, "AdPriorityList", c.AdPriorityList, ReadIntList);
    Read(j, "IsRwdAdBreakEnabled", c.IsRwdAdBreakEnabled, ReadInt);
    Read(j, "AdStartFromlvl", c.AdStartFromlvl, ReadInt);

    if (auto it = j.find("M_Ad_ButtonAction"); it != j.end()) {
        if (!it->is_array()) Fail("M_Ad_ButtonAction", "expected a list of entries");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& e = (*it)[i];
            const std::string field = "M_Ad_ButtonAction[" + std::to_string(i) + "]";
            if (!e.is_object()) Fail(field, "expected an object");
            Ad_ButtonAction entry;
            if (auto a = e.find("CurrentAction"); a != e.end()) {
                entry.CurrentAction = ReadEnum<Actiontype>(*a, field + ".CurrentAction", kActiontypeCount,
                                                           ActiontypeFromName);
            }
            if (auto a = e.find("IsActive"); a != e.end()) entry.IsActive = ReadBool(*a, field + ".IsActive");
            // Position alone places the entry: the one at index 2 answers for action value 2
            // whatever its label says.
            c.M_Ad_ButtonAction.push_back(entry);
        }
    }
    // A missing key leaves the table empty, while a null value is not a list and throws.
    if (auto it = j.find("M_Ad_BannerAtPage"); it != j.end()) {
        if (!it->is_array()) Fail("M_Ad_BannerAtPage", "expected a list of entries");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& e = (*it)[i];
            const std::string field = "M_Ad_BannerAtPage[" + std::to_string(i) + "]";
            if (!e.is_object()) Fail(field, "expected an object");
            Ad_BannerAtPage entry;
            if (auto a = e.find("CurrentPage"); a != e.end()) {
                entry.CurrentPage = ReadEnum<PageType>(*a, field + ".CurrentPage", kPageTypeCount, PageTypeFromName);
            }
            if (auto a = e.find("IsActive"); a != e.end()) entry.IsActive = ReadBool(*a, field + ".IsActive");
            // Leaving a page out of the middle of the list would shift every later entry to a
            // different page value.
            c.M_Ad_BannerAtPage.push_back(entry);
        }
    }
    return c;
}

// Writes the same keys that FromJson reads, so a new field has to be added in both places.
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
    // Starting from an explicit array makes an empty table write [], where a default json value
    // would write null and be refused on reading.
    json actions = json::array();
    for (const auto& e : M_Ad_ButtonAction) {
        // Pairs with a string first become the members of a JSON object; the action is written by
        // name, a form ReadEnum accepts.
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
    try {
        // The catch takes any std::exception, including those of the JSON library, so malformed
        // data yields an empty result instead of an exception in the caller.
        return FromJson(*j);
    } catch (const std::exception& e) {
        host::Log::Error(std::string("Ad_Configs: asset \"") + path + "\" is malformed: " + e.what());
        return std::nullopt;
    }
}
