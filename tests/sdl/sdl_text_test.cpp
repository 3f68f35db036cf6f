// The text renderer's handling of font files it cannot use: a file that does not open is
// reported once and then left alone, and the other face or no text stands in.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/log.hpp"
#include "host/render/draw_list.hpp"
#include "host/sdl/emoji_glyphs.hpp"
#include "host/sdl/font_files.hpp"
#include "host/sdl/sdl_text.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

namespace fs = std::filesystem;
using host::LogCapture;
using host::LogLevel;

// A font folder for one test; each face is a real font file copied from the system, bytes
// that are no font, or absent.
class FontFolder {
public:
    explicit FontFolder(const std::string& name)
        : dir_(fs::temp_directory_path() / ("twinlink_fonts_" + name + "_" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~FontFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Corrupt(const std::string& file) {
        std::ofstream out(dir_ / file, std::ios::binary);
        for (int i = 0; i < 512; ++i) out << "not a font ";
    }
    // False when the system has no such font to copy.
    bool Real(const std::string& file, const std::string& from) {
        std::error_code ec;
        return fs::copy_file(from, dir_ / file, ec);
    }
    void Fifo(const std::string& file) { mkfifo((dir_ / file).c_str(), 0644); }
    std::string path() const { return dir_.string(); }

private:
    fs::path dir_;
};

class TextFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdl_test::UseDummyDrivers();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // What the game does for a few seconds of frames: measures and draws texts of both
    // weights at several sizes.
    static void PlayFrames(host::sdl::TextRenderer& text, int frames) {
        for (int f = 0; f < frames; ++f) {
            for (float size : {14.0f, 30.0f, 64.0f}) {
                for (bool bold : {false, true}) {
                    text.Measure("Score " + std::to_string(f % 7), size, bold);
                    host::DrawCommand cmd;
                    cmd.text = "Best";
                    cmd.fontSize = size;
                    cmd.bold = bold;
                    cmd.rect = {0, 0, 64, 64};
                    cmd.color = host::Color::White();
                    text.Draw(cmd);
                }
            }
            text.EndFrame();
        }
    }

    static int ErrorsAbout(const LogCapture& log, const std::string& what) {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.level >= LogLevel::Warning && line.message.find(what) != std::string::npos) ++n;
        return n;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextFontTest, CorruptFacesAreReportedOnceAndTextsAreThenNotDrawn) {
    FontFolder fonts("both_corrupt");
    fonts.Corrupt("DejaVuSans.ttf");
    fonts.Corrupt("DejaVuSans-Bold.ttf");
    LogCapture log;
    host::sdl::TextRenderer text(renderer_, fonts.path());
    PlayFrames(text, 120);
    // One line per broken file at most, not one per text and frame.
    EXPECT_GE(ErrorsAbout(log, "DejaVuSans"), 1);
    EXPECT_LE(log.lines().size(), 2u);
    EXPECT_FALSE(text.available());
    EXPECT_EQ(text.openFonts(), 0u);
    // Measuring falls back to the estimate, so layouts still have sizes.
    const host::Vec2 size = text.Measure("WWWW", 20.0f, false);
    EXPECT_GT(size.x, 0.0f);
    EXPECT_GT(size.y, 0.0f);
}

TEST_F(TextFontTest, ACorruptFaceFallsBackToTheOtherOne) {
    const std::string bold = host::sdl::TextRenderer::SystemFontFile(true);
    FontFolder fonts("regular_corrupt");
    fonts.Corrupt("DejaVuSans.ttf");
    if (bold.empty() || !fonts.Real("DejaVuSans-Bold.ttf", bold)) GTEST_SKIP() << "no DejaVu Sans Bold installed";
    LogCapture log;
    host::sdl::TextRenderer text(renderer_, fonts.path());
    PlayFrames(text, 120);
    EXPECT_EQ(ErrorsAbout(log, "DejaVuSans.ttf"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(text.available());
    // The regular texts are laid out with the bold face: real glyph widths, not the estimate.
    const float wide = text.Measure("WWWW", 40.0f, false).x;
    const float narrow = text.Measure("iiii", 40.0f, false).x;
    EXPECT_GT(wide, 2.0f * narrow);
    EXPECT_GT(text.openFonts(), 0u);
}

// A start-up asks for the regular and bold text faces and the emoji font: fontconfig's
// configuration is read for the first of them only, and the answers are those of single lookups.
TEST(FontFiles, AStartUpsLookupsReadTheConfigurationOnce) {
    if (!host::sdl::FontLookupBuiltIn()) GTEST_SKIP() << "a build without fontconfig";
    host::sdl::ForgetFontFiles();
    const int before = host::sdl::FontConfigurationLoads();
    const std::string regular = host::sdl::TextRenderer::SystemFontFile(false);
    const std::string bold = host::sdl::TextRenderer::SystemFontFile(true);
    const std::string emoji = host::sdl::DefaultEmojiFontPath();
    EXPECT_EQ(host::sdl::FontConfigurationLoads(), before + 1);
    EXPECT_FALSE(regular.empty());
    EXPECT_NE(regular, bold);
    host::sdl::FindFontFile({"Some Family Nobody Installed", false, false});  // a new query reads it again
    EXPECT_EQ(host::sdl::FontConfigurationLoads(), before + 2);
    EXPECT_EQ(host::sdl::TextRenderer::SystemFontFile(true), bold);
    EXPECT_EQ(host::sdl::DefaultEmojiFontPath(), emoji);
    EXPECT_EQ(host::sdl::FontConfigurationLoads(), before + 2);
}

// A FIFO in a face's place is no font: it is refused at once (reading it would wait for a writer
// forever), reported once, and the other face stands in.
TEST_F(TextFontTest, AFifoInAFacesPlaceIsRefusedWithoutWaiting) {
    const std::string bold = host::sdl::TextRenderer::SystemFontFile(true);
    FontFolder fonts("regular_fifo");
    fonts.Fifo("DejaVuSans.ttf");
    if (bold.empty() || !fonts.Real("DejaVuSans-Bold.ttf", bold)) GTEST_SKIP() << "no DejaVu Sans Bold installed";
    LogCapture log;
    auto made = std::async(std::launch::async, [&] {
        auto text = std::make_unique<host::sdl::TextRenderer>(renderer_, fonts.path());
        text->Measure("Best", 20.0f, false);
        return text;
    });
    if (made.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the stuck reader go: a writer that opens and closes the FIFO ends its wait.
        const int unblock = open((fs::path(fonts.path()) / "DejaVuSans.ttf").c_str(), O_WRONLY);
        if (unblock >= 0) close(unblock);
        made.wait();
        FAIL() << "reading the FIFO in the font's place blocked";
    }
    std::unique_ptr<host::sdl::TextRenderer> text = made.get();
    PlayFrames(*text, 10);
    EXPECT_TRUE(text->available());
    EXPECT_EQ(ErrorsAbout(log, "DejaVuSans.ttf"), 1);
}

}  // namespace
