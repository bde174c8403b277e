/*
 * Opens the window with its renderer and draws the game's display list into it, letterboxed. The
 * constructor sets SDL's hints, starts video, opens a hidden window, makes the renderer and, as
 * its last step, hands that to the picture loader; the destructor takes it back. A frame is one
 * call of draw followed by present, with readPixels or savePng in between if the image is wanted.
 * Within draw, beginFrame sets a viewport and scale under which the batches and the video both use
 * the screen's own coordinates.
 */
#include "host/window/Window.h"

#include <array>

#include <SDL_image.h>

#include "display/DrawList.h"
#include "host/pictures/Picture.h"
#include "host/pictures/PictureLoader.h"
#include "host/video/VideoPlayback.h"
#include "host/window/Letterbox.h"

namespace tindravel {
namespace {

constexpr const char* TITLE = "Tindravel";
constexpr const char* ICON = "assets/builtin/icon.png";
constexpr int QUAD_VERTICES = 4;
constexpr int QUAD_INDICES = 6;

// Position has no check of its own here, but it is the first member of SDL_Vertex, so it must come
// first in Vertex too. Reordering the fields of Vertex would break the cast in drawTriangles.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, red) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord),
              "the draw list's vertices are handed to SDL as they are");

// The hints come before the subsystem starts, since SDL reads the choice of driver and the signal
// handling during initialisation.
SdlSubsystem startVideo(Window::Kind kind) {
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Fingers and the mouse each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (kind == Window::Kind::Offscreen) {
        // Override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so an interrupt must not become one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// The screen's size, or less where the desktop has no room for it and a title bar.
ScreenSize fittingSize(ScreenSize screen) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 ||
        (screen.width <= desktop.w && screen.height <= desktop.h))
        return screen;
    // Leaves a tenth of the desktop free and keeps the shape. A screen of 1024 by 768 on a desktop
    // of 1280 by 720 may take up 1152 by 648; the height decides, with a scale of 0.84375, and the
    // window becomes 864 by 648.
    const Rect area = Letterbox(screen, {desktop.w * 9 / 10, desktop.h * 9 / 10}).area;
    return {static_cast<int>(area.width), static_cast<int>(area.height)};
}

/// With no display to be found, SDL falls back by itself on a window that nobody can see.
bool fellBackOnNoDisplay() {
    // Call this only once video has started, as the driver's name is null before that. A driver
    // that was asked for, by startVideo or through the environment, shows up as a hint and does
    // not count as a fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void drawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, BlendMode mode,
                   std::span<const Vertex> vertices, std::span<const int> indices) {
    const SDL_BlendMode blending = mode == BlendMode::Add    ? SDL_BLENDMODE_ADD
                                   : mode == BlendMode::None ? SDL_BLENDMODE_NONE
                                                             : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode of textured geometry from the texture, and that of plain geometry
    // from the renderer.
    if (texture)
        SDL_SetTextureBlendMode(texture, blending);
    else
        SDL_SetRenderDrawBlendMode(renderer, blending);
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

/// The pixels that a quad shows, and one more all round for smoothing.
SDL_Rect partShownBy(std::span<const Vertex> quad, const Picture& picture) {
    // The quad must have exactly four vertices, or the transform would write past this array.
    std::array<SDL_Point, QUAD_VERTICES> corners;
    std::ranges::transform(quad, corners.begin(), [&picture](const Vertex& vertex) {
        return SDL_Point{static_cast<int>(std::lround(vertex.u * static_cast<float>(picture.width))),
                         static_cast<int>(std::lround(vertex.v * static_cast<float>(picture.height)))};
    });
    SDL_Rect box;
    SDL_EnclosePoints(corners.data(), QUAD_VERTICES, nullptr, &box);
    // SDL counts both ends of the enclosing box. Corners at 10 and 20 give a start of 10 and a
    // width of 11, though pixels 10 to 19 are shown; widened, it starts at 9 with a width of 12,
    // which is pixels 9 to 20. So one more on the width is enough for both sides.
    const SDL_Rect wider{box.x - 1, box.y - 1, box.w + 1, box.h + 1};
    const SDL_Rect page{0, 0, picture.width, picture.height};
    // The extra pixels may lie outside the page and are clipped. A quad wholly outside leaves no
    // overlap, and the whole page is used instead of an empty part.
    return SDL_IntersectRect(&wider, &page, &box) ? box : page;
}

} // namespace

Window::Window(ScreenSize screen, PictureLoader& pictures, Kind kind)
    : _screen(screen), _pictures(pictures), _video(startVideo(kind)) {
    // This check must precede the next one, which needs a running video driver.
    if (!_video)
        throwSdlError("cannot open a window");
    if (fellBackOnNoDisplay())
        throw FatalError("cannot open a window: there is no display");

    const bool shown = kind == Kind::Shown;
    const ScreenSize size = shown ? fittingSize(screen) : screen;
    const auto open = [size](Uint32 flags) {
        return SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height,
                                flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // A window that is not made for OpenGL would be closed and made again by the renderer.
    _window.reset(open(SDL_WINDOW_OPENGL));
    if (!_window)
        _window.reset(open(0));
    if (!_window)
        throwSdlError("cannot open a window");
    // Only a shown window waits for the monitor; an offscreen one presents without delay.
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!_renderer)
        throwSdlError("cannot draw in the window");
    SDL_SetYUVConversionMode(YuvConversionMode::PICTURES);
    if (shown) {
        setIcon();
        SDL_ShowWindow(_window.get());
        // Or holding a key would bring up the desktop's accent menu or on-screen keyboard.
        SDL_StopTextInput();
    }
    // Comes last: if a step above throws, the destructor does not run, and the loader must not be
    // left with a renderer that is gone.
    restoreTextures();
}

Window::~Window() {
    // The loader must let go of the renderer first, since the members are destroyed only after
    // this body, the renderer before its window.
    _pictures.setRenderer(nullptr);
}

void Window::setIcon() {
    // Without a built-in icon the window keeps the default one. SDL copies the surface, so the
    // decoded picture may go at the end of the statement.
    if (const auto bytes = findBuiltInFile(ICON))
        SDL_SetWindowIcon(_window.get(), decodePicture(ICON, *bytes).get());
}

void Window::restoreTextures() {
    _pictures.setRenderer(_renderer.get());
}

ScreenSize Window::size() const {
    ScreenSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

ScreenSize Window::pixelSize() const {
    ScreenSize size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    return size;
}

bool Window::isAccelerated() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

void Window::draw(const DrawList& list, VideoPlayback* video) {
    // The video is drawn between or after the batches' own calls but under the same viewport, so
    // this must come before either.
    beginFrame();
    if (video && video->isOnPlane())
        video->draw(_renderer.get());
    for (const DrawBatch& batch : list.batches())
        drawBatch(list, batch);
    if (video && !video->isOnPlane())
        video->draw(_renderer.get());
}

void Window::beginFrame() {
    const Letterbox box(_screen, pixelSize());
    const SDL_Rect viewport{static_cast<int>(box.area.x), static_cast<int>(box.area.y),
                            static_cast<int>(box.area.width), static_cast<int>(box.area.height)};
    SDL_Renderer* renderer = _renderer.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport and covers the bars as well. Without it they would show
    // remains of earlier frames.
    SDL_RenderClear(renderer);
    // SDL multiplies a new viewport by the scale of the moment.
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetScale(renderer, static_cast<float>(box.scale), static_cast<float>(box.scale));
}

void Window::drawBatch(const DrawList& list, const DrawBatch& batch) {
    auto* picture = static_cast<Picture*>(batch.page);
    const std::span<const Vertex> vertices = list.vertices(batch);
    // The common case: one texture, or none, serves the whole batch, so a single call draws it.
    if (!picture || batch.filter.isNeutral()) {
        drawTriangles(_renderer.get(), picture ? picture->texture() : nullptr, batch.blendMode, vertices,
                      list.indices(batch));
        return;
    }

    // Each quad gets a filtered texture of just the part it shows. This relies on the vertices
    // coming in groups of four.
    for (std::size_t first = 0; first < vertices.size(); first += QUAD_VERTICES) {
        std::array<Vertex, QUAD_VERTICES> quad;
        std::ranges::copy(vertices.subspan(first, QUAD_VERTICES), quad.begin());
        const SDL_Rect part = partShownBy(quad, *picture);
        const auto within = [](double share, int whole, int start, int length) {
            // Turns a share of the page into a share of the part. On a page 100 pixels wide, 0.1
            // to 0.2 is pixel 10 to 20; with a part that starts at 9 and is 12 wide, that becomes
            // 1/12 to 11/12.
            return static_cast<float>(std::clamp((share * whole - start) / length, 0.0, 1.0));
        };
        for (Vertex& vertex : quad) {
            vertex.u = within(vertex.u, picture->width, part.x, part.w);
            vertex.v = within(vertex.v, picture->height, part.y, part.h);
        }
        // The quad is now a vertex array of its own, so the first quad's six indices, which refer
        // to vertices 0 to 3, fit all of them.
        drawTriangles(_renderer.get(), picture->filteredPart(part, batch.filter), batch.blendMode, quad,
                      list.indices(batch).first(QUAD_INDICES));
    }
}

void Window::present() {
    SDL_RenderPresent(_renderer.get());
}

SdlSurface Window::readPixels() const {
    const ScreenSize size = pixelSize();
    SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 24, SDL_PIXELFORMAT_RGB24));
    // SDL reads within the current viewport, which would leave out the bars. It is not put back;
    // the next beginFrame sets it again.
    SDL_RenderSetViewport(_renderer.get(), nullptr);
    if (!pixels || SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels,
                                        pixels->pitch) != 0)
        throwSdlError("cannot read the frame");
    return pixels;
}

bool Window::savePng(const std::string& path) const {
    // A frame that cannot be read throws, while a file that cannot be written gives false.
    return IMG_SavePNG(readPixels().get(), path.c_str()) == 0;
}

} // namespace tindravel

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, all that its globals held looks like a leak.
extern "C" int dlclose(void*) {
    return 0;
}

// The D-Bus library, which SDL uses to hold off the screen saver, keeps its buffers until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
