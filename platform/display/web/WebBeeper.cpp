#include "platform/display/web/WebBeeper.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// clang-format off
// The same tone as the SDL display's: 880 Hz for 120 ms, quietly. The audio context is made on
// the first beep and kept.
EM_JS(void, desk16_beep, (int hertz, int milliseconds), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context)
    return;
  if (!Module.desk16Audio)
    Module.desk16Audio = new Context();
  var audio = Module.desk16Audio;
  var tone = audio.createOscillator();
  var volume = audio.createGain();
  tone.type = 'square';
  tone.frequency.value = hertz;
  volume.gain.value = 0.1;
  tone.connect(volume);
  volume.connect(audio.destination);
  tone.start();
  tone.stop(audio.currentTime + milliseconds / 1000);
  Module.desk16Beeps = (Module.desk16Beeps || 0) + 1;
});
// clang-format on

namespace desk16 {

void WebBeeper::Beep() {
  constexpr int kToneHertz = 880;
  constexpr int kToneMilliseconds = 120;
  desk16_beep(kToneHertz, kToneMilliseconds);
}

}  // namespace desk16
