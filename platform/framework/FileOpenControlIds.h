// The control ids of the framework's File Open dialog, shared by its resource script and
// FileOpenDialog (whose constants must match these).
#pragma once

#define IDC_FILEOPEN_NAME 100
#define IDC_FILEOPEN_DIRECTORY 101
#define IDC_FILEOPEN_FILES 102
#define IDC_FILEOPEN_DIRECTORIES 103
