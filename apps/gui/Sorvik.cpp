// Sorvik: the windowed program.
#include "apps/gui/SorvikApp.h"

CSorvikApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
