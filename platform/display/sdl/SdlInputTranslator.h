// SDL's mouse, key and text events as the platform's input.
#pragma once

#include <SDL.h>

#include "platform/api/types.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

class SdlInputTranslator {
 public:
  // The window shows each screen pixel as scale x scale; the screen is width x height.
  SdlInputTranslator(int width, int height, int scale);

  // Feeds the input the event stands for and answers whether there was any. A key press takes
  // the text event SDL queues right behind it along, so its character arrives with it and only
  // once; text beyond that one character follows as characters without a key.
  bool Feed(const SDL_Event& event, InputSink& sink);

 private:
  bool FeedKey(const SDL_KeyboardEvent& key, InputSink& sink);
  bool FeedButton(const SDL_MouseButtonEvent& button, InputSink& sink);
  POINT ScreenPoint(int windowX, int windowY) const;

  int width_;
  int height_;
  int scale_;
};

}  // namespace desk16
