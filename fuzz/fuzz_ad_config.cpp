// The --ad-config file reader (app_ads::ReadConfigFile) over arbitrary file contents: no crash,
// no escaping exception, no sanitizer report, and
// - a refusal always says why;
// - an accepted record has its one entry per action and per page;
// - an accepted record, written back as JSON (Ad_Configs::ToJson), is accepted again as the same
//   record: what the reader lets through is a configuration it can read.
// The input goes through a real file, since the reader's entry point is a path.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/program/ads_setup.hpp"
#include "monetisation/ads/ad_configs.hpp"

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

// The file each input is written to, in a folder of this process's own, removed at exit.
struct InputFile {
    std::string folder;
    std::string path;
    InputFile() {
        const char* tmp = std::getenv("TMPDIR");
        folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/twinlink-fuzz-ad-config-XXXXXX";
        Require(mkdtemp(folder.data()) != nullptr);
        path = folder + "/ad_configs.json";
    }
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

const std::string& InputPath() {
    static const InputFile file;
    return file.path;
}

void WriteInput(const std::string& text) {
    std::FILE* file = std::fopen(InputPath().c_str(), "wb");
    Require(file != nullptr);
    Require(std::fwrite(text.data(), 1, text.size(), file) == text.size());
    Require(std::fclose(file) == 0);
}

std::optional<Ad_Configs> Read(const std::string& text) {
    WriteInput(text);
    host::Result<Ad_Configs> configs = app_ads::ReadConfigFile(InputPath());
    if (!configs) {
        Require(!configs.error().empty());
        return std::nullopt;
    }
    return std::move(configs).value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Ad_Configs> configs = Read(std::string(reinterpret_cast<const char*>(data), size));
    if (!configs) return 0;
    Require(configs->M_Ad_ButtonAction.size() == static_cast<std::size_t>(kActiontypeCount));
    Require(configs->M_Ad_BannerAtPage.size() == static_cast<std::size_t>(kPageTypeCount));

    const nlohmann::json written = configs->ToJson();
    const std::optional<Ad_Configs> again = Read(written.dump());
    Require(again.has_value());
    Require(again->ToJson() == written);
    return 0;
}
