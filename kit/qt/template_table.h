// The program's templates as the build compiled them into the kit.
#pragma once

#include <optional>

#include "qt/dialog_template.h"

namespace tallix {

// Template `id` as the build compiled it from resources/dialogs into the kit
// (kit/tools/compile_templates.cpp writes the definition); none when there is no such template.
std::optional<DialogTemplate> compiledDialogTemplate(unsigned long id);

}  // namespace tallix
