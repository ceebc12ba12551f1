// The commands of the menu RFL1, shared by the resource script and the program. The resource
// compiler reads only directives in a header, so the ids are macros.
#pragma once

#define CM_FILENEW 101
#define CM_FILEOPEN 102
#define CM_FILESAVE 103
#define CM_FILESAVEAS 104
#define CM_FILEPRINT 105
#define CM_FILEPAGESETUP 106
#define CM_FILEPRINTERSETUP 107
#define CM_FILEEXIT 108
