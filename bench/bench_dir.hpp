#pragma once

// A fresh folder under $TMPDIR (or /tmp) for the benchmarks that write files, removed with
// everything in it at the end of the scope. path() is empty when the folder could not be made:
// the benchmark then skips with an error instead of measuring nothing.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class BenchDir {
public:
    // `prefix` starts the folder's name; six random characters follow it.
    explicit BenchDir(const std::string& prefix) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
