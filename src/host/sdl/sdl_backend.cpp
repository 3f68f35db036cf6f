#include "host/sdl/sdl_backend.hpp"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

#include "host/engine.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/sdl/sdl_audio.hpp"
#include "host/sdl/sdl_text.hpp"

namespace host::sdl {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_Rect PixelRect(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Starts the video subsystem on the first driver of `drivers` that works (SDL's own choice
// when the list is empty or SDL_VIDEODRIVER is set).
bool StartVideo(std::initializer_list<const char*> drivers) {
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        for (const char* driver : drivers) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (drivers.size() > 0) return false;
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (options_.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // SDL_AUDIODRIVER still wins

    const bool started = options_.headless ? StartVideo({"dummy", "offscreen"}) : StartVideo({});
    if (!started) throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    videoSubsystem_ = true;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SDL window could not be made: " + error);
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    if (!options_.headless) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SDL renderer could not be made: " + error);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateLayout();

    text_ = std::make_unique<TextRenderer>(renderer_, options_.fontDirectory);
    if (options_.audio) audio_ = std::make_unique<SdlAudioDevice>();
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    text_.reset();
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoSubsystem_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::UpdateLayout() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0 || dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
    dw = std::max(dw, 1);
    dh = std::max(dh, 1);
    SDL_Rect v{0, 0, dw, dh};
    if (options_.aspect > 0.0f) {
        const float windowAspect = static_cast<float>(dw) / static_cast<float>(dh);
        if (windowAspect > options_.aspect) {
            v.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(dh) * options_.aspect)));
            v.x = (dw - v.w) / 2;
        } else {
            v.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(dw) / options_.aspect)));
            v.y = (dh - v.h) / 2;
        }
    }
    viewport_ = v;
    mapping_.windowSize = {static_cast<float>(std::max(ww, 1)), static_cast<float>(std::max(wh, 1))};
    mapping_.drawableSize = {static_cast<float>(dw), static_cast<float>(dh)};
    mapping_.viewportOrigin = {static_cast<float>(v.x), static_cast<float>(v.y)};
}

Vec2 SdlBackend::WindowSize() const { return {static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)}; }

std::optional<double> SdlBackend::FrameSeconds() {
    if (options_.headless) return std::nullopt;
    Engine* engine = Engine::Current();
    return pacer_.NextFrame(engine ? engine->clock().targetFrameRate : -1);
}

void SdlBackend::PollInput(InputEvents& events) {
    UpdateLayout();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        input_.Handle(e, mapping_, events);
        if (input_.TakeResized()) UpdateLayout();
    }
    if (Engine* engine = Engine::Current()) {
        if (auto paused = input_.TakePauseChange()) engine->SetPaused(*paused);
        if (input_.quitRequested()) engine->RequestQuit();
    }
}

IAudioDevice* SdlBackend::audioDevice() { return audio_.get(); }

bool SdlBackend::audioOpen() const { return audio_ && audio_->open(); }

Vec2 SdlBackend::MeasureText(const std::string& text, float fontSize, bool bold) {
    return text_->Measure(text, fontSize, bold);
}

void SdlBackend::FlushBatch() {
    if (!batchIndices_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++lastDrawCalls_;
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

void SdlBackend::Render(const DrawList& list) {
    lastDrawCalls_ = 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    SDL_RenderSetViewport(renderer_, &viewport_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(list.clearColor.r), Byte(list.clearColor.g), Byte(list.clearColor.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    bool clipOn = false;
    SDL_Rect clip{0, 0, 0, 0};
    batchTexture_ = nullptr;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.clipped) {
            const SDL_Rect r = PixelRect(cmd.clipRect);
            if (r.w <= 0 || r.h <= 0) continue;  // clipped away entirely
            if (!clipOn || !SameRect(r, clip)) {
                FlushBatch();
                clipOn = true;
                clip = r;
                SDL_RenderSetClipRect(renderer_, &clip);
            }
        } else if (clipOn) {
            FlushBatch();
            clipOn = false;
            SDL_RenderSetClipRect(renderer_, nullptr);
        }

        if (cmd.kind == DrawCommand::Kind::Text) {
            FlushBatch();
            text_->Draw(cmd);
            ++lastDrawCalls_;
            continue;
        }
        SDL_Texture* texture = nullptr;
        if (cmd.textureId != 0) {
            const std::size_t slot = static_cast<std::size_t>(cmd.textureId) - 1;
            if (cmd.textureId < 0 || slot >= textures_.size() || !textures_[slot]) continue;  // released texture
            texture = textures_[slot];
        }
        const auto vertices = list.VerticesOf(cmd);
        const auto indices = list.IndicesOf(cmd);
        if (vertices.empty() || indices.empty()) continue;
        if (texture != batchTexture_) {
            FlushBatch();
            batchTexture_ = texture;
        }
        const int base = static_cast<int>(batchVertices_.size());
        bool valid = true;
        for (std::uint32_t i : indices) valid = valid && i < vertices.size();
        if (!valid) continue;  // a malformed command is skipped, not drawn half
        for (const Vertex& v : vertices) {
            batchVertices_.push_back(SDL_Vertex{{v.position.x, v.position.y},
                                                {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                                {v.uv.x, v.uv.y}});
        }
        for (std::uint32_t i : indices) batchIndices_.push_back(base + static_cast<int>(i));
    }
    FlushBatch();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlBackend::Present(const DrawList& list) {
    Render(list);
    SDL_RenderPresent(renderer_);
    last_ = list;
    hasFrame_ = true;
    ++presentCount_;
    text_->EndFrame();
}

bool SdlBackend::Screenshot(const std::string& path) {
    if (!hasFrame_) {
        Log::Warning("Screenshot: no frame has been drawn yet");
        return false;
    }
    Render(last_);  // the back buffer's content after presenting is undefined; draw it again
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, viewport_.w, viewport_.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        Log::Error(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The frame is opaque whatever the target's alpha channel holds.
        auto* row = static_cast<Uint8*>(shot->pixels);
        for (int y = 0; y < shot->h; ++y, row += shot->pitch)
            for (int x = 0; x < shot->w; ++x) row[x * 4 + 3] = 255;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) Log::Error("Screenshot: could not write " + path + ": " + IMG_GetError());
    } else {
        Log::Error(std::string("Screenshot: could not read the frame: ") + SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

void SdlBackend::SetFullScreen(bool fullScreen) {
    if (options_.headless) return;
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int SdlBackend::CreateTexture(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        (width > info.max_texture_width || height > info.max_texture_height)) {
        Log::Error("Texture of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels is larger than the renderer allows");
        return 0;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t || SDL_UpdateTexture(t, nullptr, rgba, width * 4) != 0) {
        Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
        if (t) SDL_DestroyTexture(t);
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_.push_back(t);
    return static_cast<int>(textures_.size());
}

void SdlBackend::DestroyTexture(int textureId) {
    if (textureId <= 0 || static_cast<std::size_t>(textureId) > textures_.size()) return;
    SDL_Texture*& t = textures_[static_cast<std::size_t>(textureId) - 1];
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

std::string SdlBackend::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

}  // namespace host::sdl
