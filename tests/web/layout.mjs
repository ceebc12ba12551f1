// Where the browser tests click: screen points of RFL Test's 640x480 screen, as the system font
// lays it out (read off the native program's `dump windows` and shots).
const menuItemHeight = 21;
const listRowHeight = 17;

export const Layout = {
  // Inside the main window, away from its menu and from where the note shows.
  emptyClientArea: [300, 300],
  fileMenuTitle: [24, 32],
  // The main window's sizing border (the window covers 0,0 to 480,360).
  rightBorder: [478, 200],
  bottomBorder: [240, 358],
  // The numbered recent-file items: the first sits below Printer setup and its separator.
  fileMenuItem: (number) => [60, 216 + (number - 1) * menuItemHeight],
  // The File Open dialog's file list, whose client area starts at (63, 188).
  fileListItem: (row) => [100, 196 + (row - 1) * listRowHeight],
};
