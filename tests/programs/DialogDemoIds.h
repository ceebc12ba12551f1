// The command and control ids of Dialog Demo, shared by its resource script and its code.
#pragma once

#define ID_SOUND 201
#define ID_SMALL 202
#define ID_MEDIUM 203
#define ID_LARGE 204
#define ID_RESET 205
#define ID_STATUS 206
#define ID_NEXT 301
