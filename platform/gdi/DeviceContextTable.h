// The table of device contexts behind every HDC, and the calls the window manager makes to get
// a context on the screen for a window.
#pragma once

#include <memory>
#include <vector>

#include "platform/api/types.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/kernel/HandleTable.h"

namespace desk16 {

class DeviceContextTable {
 public:
  DeviceContextTable() = default;
  DeviceContextTable(const DeviceContextTable&) = delete;
  DeviceContextTable& operator=(const DeviceContextTable&) = delete;

  // The running platform's table.
  static DeviceContextTable& Current();

  HDC Add(std::unique_ptr<DeviceContext> context);
  DeviceContext* Find(HDC hdc) const { return table_.Find(hdc.Value()); }
  std::unique_ptr<DeviceContext> Remove(HDC hdc);

  // Visits the live contexts, in no particular order. Only a few live at once, while the
  // values handed out spread over the whole handle range in a long run, so the walk goes
  // through the live ones rather than through every value.
  template <typename Visitor>
  void ForEach(Visitor&& visit) const {
    for (HDC hdc : live_) {
      visit(hdc, *table_.Find(hdc.Value()));
    }
  }

 private:
  HandleTable<DeviceContext> table_;
  std::vector<HDC> live_;
};

// The state every new context starts with: white brush, black pen, system font, black text on
// a white opaque background, brush origin at the screen's corner.
DeviceContextState DefaultDeviceContextState();

// A new context on the screen: origin (0,0), no visible region (the whole screen) and the
// default state. The window manager moves the origin and sets the visible region for a window
// and frees it with DeleteDC. Null when every handle value is in use.
HDC CreateScreenDC();
DeviceContext* FindDeviceContext(HDC hdc);
// After a memory context let go of bitmaps (by selecting another, restoring a state or being
// deleted; context is null then): each one no state of it holds any more is selected nowhere,
// so it may be deleted or selected elsewhere again.
void ReleaseBitmaps(HDC hdc, const DeviceContext* context, const std::vector<HBITMAP>& bitmaps);

}  // namespace desk16
