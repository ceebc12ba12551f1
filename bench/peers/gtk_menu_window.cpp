// A GTK3 window with RFL Test's File menu (the same items, mnemonics and separators) on a menu
// bar, 640x480: it ends once its first frame has been painted. What a toolkit of today costs for
// what RFL Test shows at its start.
#include <gtk/gtk.h>

namespace {

struct MenuEntry {
  const char* label;  // null for a separator
};

constexpr MenuEntry kFileMenu[] = {
    {"_New"},           {"_Open..."},          {"_Save"}, {"Save _as..."}, {nullptr}, {"_Print..."},
    {"Page se_tup..."}, {"P_rinter setup..."}, {nullptr}, {"E_xit"},
};

GtkWidget* FileMenuTitle() {
  GtkWidget* menu = gtk_menu_new();
  for (const MenuEntry& entry : kFileMenu) {
    GtkWidget* item = entry.label != nullptr ? gtk_menu_item_new_with_mnemonic(entry.label)
                                             : gtk_separator_menu_item_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
  }
  GtkWidget* title = gtk_menu_item_new_with_mnemonic("_File");
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), menu);
  return title;
}

// The frame clock's first "after-paint": the window's first frame is drawn.
void FramePainted(GdkFrameClock*, gpointer) {
  gtk_main_quit();
}

void Realized(GtkWidget* window, gpointer) {
  GdkFrameClock* clock = gdk_window_get_frame_clock(gtk_widget_get_window(window));
  g_signal_connect(clock, "after-paint", G_CALLBACK(FramePainted), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "GTK3 menu");
  gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
  GtkWidget* bar = gtk_menu_bar_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), FileMenuTitle());
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(column), bar, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), column);
  g_signal_connect(window, "realize", G_CALLBACK(Realized), nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
