// One golden DXF file per structure: the export of its sample, byte for byte (numbers,
// handles-free R12 tags, CR LF, code page), with a header of DXF comments saying how it
// is made again. ezdxf audits the same files (dxf_audit_golden_exports).
#include "tests/support/case_names.h"
#include "tests/support/export_samples.h"
#include "tests/support/golden_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace torlena;
using namespace torlena::testing;

namespace {

struct DxfGolden {
    const char* name; // the sample's
};

const DxfGolden kGoldens[] = {{"chute"}, {"inclined_drop"}, {"vertical_blocks_pipes"}};

class DxfGoldens : public ::testing::TestWithParam<DxfGolden> {};

TEST_P(DxfGoldens, TheExportIsItsGolden)
{
    const std::string name = GetParam().name;
    for (const ExportSample& sample : exportSamples()) {
        if (sample.name != name)
            continue;
        const std::string file = "tests/cadexport/goldens/" + name + ".dxf";
        expectGolden(std::string(TORLENA_SOURCE_DIR) + "/" + file,
                     {"The export of the sample " + name + " (tests/support/export_samples.h), energy grade line drawn.",
                      "Made by dxf_goldens_test.cpp. Make it again on purpose with",
                      "TORLENA_UPDATE_GOLDENS=1 build/core_tests --gtest_filter='*DxfGoldens*'",
                      "and review the difference with git diff -- " + file + " (group codes and values",
                      "alternate line by line); a change no one meant is a fault to mend instead."},
                     exportSampleText(sample), GoldenHeader::DxfComments);
        return;
    }
    FAIL() << "no sample " << name;
}

INSTANTIATE_TEST_SUITE_P(Structures, DxfGoldens, ::testing::ValuesIn(kGoldens), CaseName());

} // namespace
