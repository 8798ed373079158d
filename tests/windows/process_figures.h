// What the test process holds, measured before and after a long session of the program under
// test: its handles, GDI and USER objects, and private bytes.
#pragma once

#include <cstddef>
#include <string>

namespace holovar {

struct ProcessFigures {
    std::size_t handles;
    std::size_t gdi_objects;
    std::size_t user_objects;
    std::size_t private_bytes;
};

// Measures the process now. Where the system answers 0 for a count that cannot be 0 (Wine
// does for GetGuiResources and for the private bytes), the figure is measured another way.
ProcessFigures MeasureProcess();

// "handles 120, GDI objects 34, USER objects 12, private bytes 5.3 MiB".
std::string DescribeFigures(const ProcessFigures& figures);

}  // namespace holovar
