#include "qt/template_table.h"

#include <string>
#include <utility>

#include "qt/dialog_template.h"
#include "kit/exception.h"

namespace tallix {

DialogTemplate loadDialogTemplate(unsigned long id) {
    std::optional<DialogTemplate> dialog = compiledDialogTemplate(id);
    if (!dialog) {
        throw IException("dialog template " + std::to_string(id) +
                         " is not among the program's resources");
    }
    return std::move(*dialog);
}

}  // namespace tallix
