// A program of its own, as a control panel or a script host is: it links none of the tree's libraries,
// opens the one named on its command line with RTLD_NOW and calls an entry of it, on its first thread
// and on one started after the load. Then it checks that the port layer keeps its initial-exec thread
// data within the few hundred bytes that the C library leaves for libraries opened after the start.
//   plain-host LIBRARY
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

enum { LargestPortThreadData = 512 };

static void* library;

static void* Find(const char* name)
{
    void* entry = dlsym(library, name);
    if (entry == NULL)
        fprintf(stderr, "no entry %s: %s\n", name, dlerror());
    return entry;
}

// Each library's check of one of its entries, called by its name in the library (C++ names mangled).

static bool RuleLibrary(void)
{
    int (*enumerate)(void*) = (int (*)(void*))Find("EnumerateFunctions");
    // Without a list it registers the library's name tables only.
    return enumerate != NULL && enumerate(NULL) == 1;
}

static bool PortLayer(void)
{
    void (*set)(void*) = (void (*)(void*))Find("_Z20AfxSetResourceHandlePv");
    void* (*get)(void) = (void* (*)(void))Find("_Z20AfxGetResourceHandlev");
    if (set == NULL || get == NULL)
        return false;
    static int module;
    set(&module);
    const bool kept = get() == &module;
    set(NULL);
    return kept && get() != NULL;  // back to the program's module
}

static bool TranslationLibrary(void)
{
    uint32_t (*value)(const char*) = (uint32_t(*)(const char*))Find("_Z11RegGetDWORDPKc");
    return value != NULL && value("No Such Value") == 0;
}

static bool RecordMaps(void)
{
    const char* (*name)(uint16_t) = (const char* (*)(uint16_t))Find("_Z10GetMapNamet");
    return name != NULL && strcmp(name(36), "Kestral ZV5 Uncorrectable Error") == 0;
}

static bool WindowLayer(void)
{
    void* (*application)(void) = (void* (*)(void))Find("_Z9AfxGetAppv");
    return application != NULL && application() == NULL;
}

static bool Notification(void)
{
    bool (*configured)(void) = (bool (*)(void))Find("_Z16IsSMTPConfiguredv");
    return configured != NULL && !configured();
}

static bool Engine(void)
{
    bool (*wait)(uint32_t) = (bool (*)(uint32_t))Find("_ZN5Orvel16WaitForInferenceEj");
    return wait != NULL && wait(1);  // no inference runs
}

static bool PortableEventLog(void)
{
    int (*kind)(int) = (int (*)(int))Find("_Z9PelKindOfi");
    return kind != NULL && kind(2) == 1;  // a string element holds strings
}

static bool ParameterManager(void)
{
    const char* (*config)(const char*) = (const char* (*)(const char*))Find("PMSMTPGetConfigFileName");
    if (config == NULL)
        return false;
    const char* path = config("Main");
    const char* tail = "/Main/SMTP.cfg";
    return path != NULL && strlen(path) > strlen(tail) && strcmp(path + strlen(path) - strlen(tail), tail) == 0;
}

static bool Applet(void)
{
    struct {
        int32_t idIcon, idName, idInfo, lData;
    } info = {0, 0, 0, 0};
    int32_t (*applet)(void*, uint32_t, intptr_t, intptr_t) =
        (int32_t(*)(void*, uint32_t, intptr_t, intptr_t))Find("CPlApplet");
    return applet != NULL && applet(NULL, 1, 0, 0) == 1            // CPL_INIT
           && applet(NULL, 2, 0, 0) == 1                           // CPL_GETCOUNT: one applet
           && applet(NULL, 3, 0, (intptr_t)&info) == 0             // CPL_INQUIRE
           && info.idName == 12000 && applet(NULL, 7, 0, 0) == 0;  // CPL_EXIT
}

static const struct {
    const char* file;
    bool (*check)(void);
} Checks[] = {
    {"libAmbrith.so", RuleLibrary},
    {"libBrannock.so", RuleLibrary},
    {"libCorriden.so", RuleLibrary},
    {"libDunmarrow.so", RuleLibrary},
    {"libPellmont.so", RuleLibrary},
    {"libQuenby.so", RuleLibrary},
    {"libTessaly.so", RuleLibrary},
    {"libSorvikPort.so", PortLayer},
    {"libTranslation.so", TranslationLibrary},
    {"libLayvex.so", RecordMaps},
    {"libSorvikUI.so", WindowLayer},
    {"libRavelle.so", Notification},
    {"libTolvane.so", Engine},
    {"libOstrelle.so", PortableEventLog},
    {"libFennick.so", ParameterManager},
    {"libWyvora.so", Applet},
};

static bool (*check)(void);

static void* OnThread(void* result)
{
    *(bool*)result = check();
    return NULL;
}

static bool EndsWith(const char* text, const char* tail)
{
    const size_t length = strlen(text), tailLength = strlen(tail);
    return length >= tailLength && strcmp(text + length - tailLength, tail) == 0;
}

static int PortThreadData(struct dl_phdr_info* object, size_t size, void* largest)
{
    (void)size;
    if (!EndsWith(object->dlpi_name, "/libSorvikPort.so"))
        return 0;
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        if (object->dlpi_phdr[i].p_type == PT_TLS && object->dlpi_phdr[i].p_memsz > LargestPortThreadData) {
            fprintf(stderr,
                    "libSorvikPort.so holds %zu bytes of thread data, more than %d\n",
                    (size_t)object->dlpi_phdr[i].p_memsz,
                    LargestPortThreadData);
            *(bool*)largest = true;
        }
    }
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: plain-host LIBRARY\n");
        return 2;
    }
    const char* name = strrchr(argv[1], '/') != NULL ? strrchr(argv[1], '/') + 1 : argv[1];
    for (size_t i = 0; i < sizeof Checks / sizeof Checks[0]; ++i)
        if (strcmp(Checks[i].file, name) == 0)
            check = Checks[i].check;
    if (check == NULL) {
        fprintf(stderr, "%s: no entry to call is known\n", name);
        return 1;
    }

    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    if (!check()) {
        fprintf(stderr, "%s: its entry failed\n", name);
        return 1;
    }
    pthread_t thread;
    bool onThread = false;
    if (pthread_create(&thread, NULL, OnThread, &onThread) != 0 || pthread_join(thread, NULL) != 0 || !onThread) {
        fprintf(stderr, "%s: its entry failed on a thread started after the load\n", name);
        return 1;
    }
    bool tooLarge = false;
    dl_iterate_phdr(PortThreadData, &tooLarge);
    return tooLarge ? 1 : 0;
}
