// Writes one export of each structure into a folder, for the DXF audit:
// dxf_export_samples FOLDER.
#include "app/file_replace.h"
#include "tests/support/export_samples.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

using namespace torlena;

int main(int argc, char** argv)
{
    // Exactly one argument, the folder; a wrong count exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: dxf_export_samples FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    try {
        // Missing parent folders are created too; a failure throws
        // std::filesystem::filesystem_error, caught below.
        std::filesystem::create_directories(folder);
        // Each sample replaces any file of the same name.
        for (const testing::ExportSample& sample : testing::exportSamples())
            writeFileReplacing(folder + "/" + sample.name + ".dxf", testing::exportSampleText(sample));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "export failed: %s\n", e.what());
        // Any failed sample ends the run with 1.
        return 1;
    }
    return 0;
}
