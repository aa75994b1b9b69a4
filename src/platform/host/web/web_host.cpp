#include "platform/host/web/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_player.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/frame_source.h"
#include "platform/host/web/web_motion_preference.h"
#include "platform/host/web/web_os_bridge.h"
#include "platform/input/input.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/scene/engine.h"

namespace pellora {
namespace {

enum PointerPhase { PointerDown = 0, PointerMove = 1, PointerUp = 2 };

// Only the primary pointer plays: the first finger, or the mouse's main button. The canvas
// captures it, so a swipe that leaves the canvas still ends. Positions go to the game in canvas
// pixels, y up. A game key goes as its place among `keyCodes`, the codes of the game's keys.
// The bodies of EM_JS are JavaScript, which the C++ layout would break.
// clang-format off
EM_JS(void, PelloraListenForInput, (const char* selector, const char* keyCodes, void* host), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var send = function(phase, event) {
    var box = canvas.getBoundingClientRect();
    var x = (event.clientX - box.left) * canvas.width / Math.max(box.width, 1);
    var y = (box.bottom - event.clientY) * canvas.height / Math.max(box.height, 1);
    _pellora_web_pointer(host, phase, x, y);
  };
  canvas.addEventListener('pointerdown', function(event) {
    if (!event.isPrimary || event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    send(0, event);
  });
  canvas.addEventListener('pointermove', function(event) {
    if (event.isPrimary) send(1, event);
  });
  var end = function(event) {
    if (event.isPrimary) send(2, event);
  };
  canvas.addEventListener('pointerup', end);
  canvas.addEventListener('pointercancel', end);
  canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
  var keys = {};
  UTF8ToString(keyCodes).split(' ').forEach(function(code, index) { keys[code] = index; });
  window.addEventListener('keydown', function(event) {
    if (event.repeat || !(event.code in keys)) return;
    event.preventDefault();
    _pellora_web_key(host, keys[event.code]);
  });
});
// clang-format on

// How far the system's strips (a notch, a home bar) reach into the canvas, in canvas pixels,
// written left, top, right, bottom to `out`. The page's CSS gives them for the viewport
// (env(safe-area-inset-*), which viewport-fit=cover makes non-zero); a probe element reads them.
// clang-format off
EM_JS(void, PelloraSafeInsets, (const char* selector, int* out), {
  var probe = document.getElementById('safe-area-probe');
  if (!probe) {
    probe = document.createElement('div');
    probe.id = 'safe-area-probe';
    probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
        'env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
  }
  var style = getComputedStyle(probe);
  var canvas = document.querySelector(UTF8ToString(selector));
  var box = canvas.getBoundingClientRect();
  var reach = [
    parseFloat(style.paddingLeft) - box.left, parseFloat(style.paddingTop) - box.top,
    box.right - (window.innerWidth - parseFloat(style.paddingRight)),
    box.bottom - (window.innerHeight - parseFloat(style.paddingBottom))
  ];
  for (var side = 0; side < 4; ++side) {
    var scale = side % 2 == 0 ? canvas.width / Math.max(box.width, 1) : canvas.height / Math.max(box.height, 1);
    HEAP32[(out >> 2) + side] = Math.max(0, Math.round((reach[side] || 0) * scale));
  }
});
// clang-format on

// clang-format off
EM_JS(void, PelloraConsoleLog, (const char* line, std::size_t length), { console.log(UTF8ToString(line, length)); });
// clang-format on

// The log reaches the page's console only when the address asks for it (`?log`): a player's
// console stays clean, while developers and the browser test still read every line.
// clang-format off
EM_JS(int, PelloraConsoleWanted, (), { return new URLSearchParams(location.search).has('log') ? 1 : 0; });
// clang-format on

// For the page and its tests: when the first frame was drawn, against navigation start.
// clang-format off
EM_JS(void, PelloraMarkFirstFrame, (), {
  if (typeof performance.mark === 'function') performance.mark('pellora-first-frame');
  if (Module['onFirstFrame']) Module['onFirstFrame']();
});
// clang-format on

// The key's `code` in the browser's keyboard events, which names its place on a US keyboard.
const char* DomCode(Key key) {
  switch (key) {
    case Key::P:
      return "KeyP";
    case Key::Escape:
      return "Escape";
    case Key::Space:
      return "Space";
    case Key::Backspace:
      return "Backspace";
    case Key::Up:
      return "ArrowUp";
    case Key::Down:
      return "ArrowDown";
    case Key::Left:
      return "ArrowLeft";
    case Key::Right:
      return "ArrowRight";
    case Key::W:
      return "KeyW";
    case Key::A:
      return "KeyA";
    case Key::S:
      return "KeyS";
    case Key::D:
      return "KeyD";
  }
  return "";
}

constexpr auto GameKeys = AllValues<Key>();

std::string DomCodes() {
  std::string codes;
  for (const Key key : GameKeys) codes += (codes.empty() ? "" : " ") + std::string(DomCode(key));
  return codes;
}

std::optional<Key> GameKey(int index) {
  if (index < 0 || index >= static_cast<int>(GameKeys.size())) return std::nullopt;
  return GameKeys[static_cast<std::size_t>(index)];
}

void FrameOf(void* host) { static_cast<WebHost*>(host)->Frame(); }

EM_BOOL OnVisibility(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* host) {
  static_cast<WebHost*>(host)->SetHidden(event->hidden != 0);
  return EM_TRUE;
}

}  // namespace

WebHost::WebHost(Engine& engine, Options options)
    : engine_(engine), options_(options), consoleLog_(PelloraConsoleWanted() != 0) {
  EmscriptenWebGLContextAttributes attributes{};
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // The renderer draws straight into the page's buffer: with depth, multisampled (as the
  // screenshots, drawn offscreen, are) for smooth edges, and without alpha, so the page behind
  // never shows through.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_TRUE;
  // Sized before the context is made, so its buffers are allocated once, at their size.
  FitCanvas();
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(options_.canvas, &attributes);
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    throw WebGlError("this browser cannot draw the game: WebGL2 is not available");
  }

  auto renderer = std::make_unique<GlRenderer>(ShaderTarget::WebGl2, [] {});
  engine_.GetDevice().SetFrameSource(std::make_unique<GlFrameSource>(*renderer, engine_));
  engine_.SetRenderer(std::move(renderer));
  engine_.GetDevice().SetBridge(std::make_unique<WebOsBridge>());
  engine_.GetDevice().SetReducedMotionPreference(WebPrefersReducedMotion);
  // Opened now rather than on the first clip, so that its audio context exists before the
  // first touch, which the browser requires to let it start.
  engine_.Audio().Backend();

  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  PelloraListenForInput(options_.canvas, DomCodes().c_str(), this);
}

void WebHost::Run() {
  lastMilliseconds_ = emscripten_get_now();
  emscripten_set_main_loop_arg(FrameOf, this, 0, EM_TRUE);
}

void WebHost::FitCanvas() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(options_.canvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int current = 0;
  int currentHeight = 0;
  emscripten_get_canvas_element_size(options_.canvas, &current, &currentHeight);
  if (current != width || currentHeight != height) emscripten_set_canvas_element_size(options_.canvas, width, height);
  int insets[4] = {0, 0, 0, 0};
  PelloraSafeInsets(options_.canvas, insets);
  engine_.GetScreen() = {width, height, SafeInsets{insets[0], insets[1], insets[2], insets[3]}};
}

void WebHost::Frame() {
  const double now = emscripten_get_now();
  const double seconds = std::clamp((now - lastMilliseconds_) / 1000.0, 0.0, options_.maxFrameSeconds);
  lastMilliseconds_ = now;
  if (hidden_) return;
  FitCanvas();
  engine_.RunFrame(static_cast<float>(seconds));
  if (consoleLog_) {
    for (const std::string& line : engine_.GetLog().TakeNewLines()) PelloraConsoleLog(line.data(), line.size());
  }
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    PelloraMarkFirstFrame();
  }
}

void WebHost::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  // The time away is not game time.
  lastMilliseconds_ = emscripten_get_now();
  engine_.GetLog().Write(hidden ? "Web host: page hidden, app paused" : "Web host: page shown, app resumed");
  engine_.SetAppPaused(hidden);
}

void WebHost::OnPointer(int phase, Vector3 position) {
  Input& input = engine_.GetInput();
  if (phase == PointerDown && !pointerDown_) {
    pointerDown_ = true;
    input.QueuePointerDown(position);
  } else if (phase == PointerMove && pointerDown_) {
    input.QueuePointerMove(position);
  } else if (phase == PointerUp && pointerDown_) {
    pointerDown_ = false;
    input.QueuePointerUp(position);
  }
}

void WebHost::OnKey(int key) {
  if (const std::optional<Key> game = GameKey(key)) engine_.GetInput().QueueKeyDown(*game);
}

}  // namespace pellora

extern "C" {

EMSCRIPTEN_KEEPALIVE void pellora_web_pointer(void* host, int phase, double x, double y) {
  static_cast<pellora::WebHost*>(host)->OnPointer(phase, {static_cast<float>(x), static_cast<float>(y), 0.0f});
}

EMSCRIPTEN_KEEPALIVE void pellora_web_key(void* host, int key) { static_cast<pellora::WebHost*>(host)->OnKey(key); }
}
