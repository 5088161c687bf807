#pragma once
// The application object: installs the Windows platform, makes the reader
// take its templates from the program's own bitmaps, checks that every
// resource is there, and runs the main dialog modally.

#include "ui/framework/Application.h"

class CBaseTemplateApp : public CApplication {
public:
    BOOL InitInstance() override;
};
