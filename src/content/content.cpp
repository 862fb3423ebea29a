#include "content/content.h"

namespace Content {

void DefineContent() {}

}  // namespace Content
