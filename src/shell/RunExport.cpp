#include "RunExport.h"

#include <cstdio>

namespace zenoval {

int RunExport(const ExportRequest& request) {
    // The windows cannot yet be built from values alone; until they can, the
    // export says so rather than writing a picture of other values.
    std::fprintf(stderr, "zenoval: Der Export ohne Fenster ist noch nicht möglich; %s wurde nicht geschrieben.\n",
                 QuotedUserText(request.path).c_str());
    return 1;
}

}  // namespace zenoval
