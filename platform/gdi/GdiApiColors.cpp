// The system colour functions of the platform API: the colours and their brushes.
#include "platform/api/gdi.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/SystemColors.h"

COLORREF GetSysColor(INT index) {
  return desk16::SystemColors::Current().Get(index);
}

// Arrays are walked in order, so if an index appears twice the later colour wins; a count of zero
// or less changes nothing.
void SetSysColors(INT count, const INT* indexes, const COLORREF* colors) {
  if (indexes == nullptr || colors == nullptr) {
    return;
  }
  desk16::SystemColors& system = desk16::SystemColors::Current();
  for (INT i = 0; i < count; ++i) {
    system.Set(indexes[i], colors[i]);
    // The brush is recoloured under its existing handle, so a caller that already got it from
    // GetSysColorBrush paints with the new colour.
    if (desk16::SystemColors::IsValidIndex(indexes[i])) {
      desk16::ObjectTable::Current().SystemColorBrush(indexes[i], system.Get(indexes[i]));
    }
  }
}

HBRUSH GetSysColorBrush(INT index) {
  if (!desk16::SystemColors::IsValidIndex(index)) {
    return HBRUSH();
  }
  return desk16::ObjectTable::Current().SystemColorBrush(
      index, desk16::SystemColors::Current().Get(index));
}
