// Ids shared by the test resource script and the tests that load it.
#pragma once

#define CM_FILENEW 101
#define CM_FILEOPEN 102
#define CM_FILESAVE 103
#define CM_FILESAVEAS 104
#define CM_FILEPRINT 105
#define CM_FILEEXIT 108
#define IDM_NUMBERED 7
#define IDD_NUMBERED (IDM_NUMBERED + 1)
#define IDC_NAME 100
