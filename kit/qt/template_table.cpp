// The program's templates looked up by identifier, raising for one that is not there.
#include "qt/template_table.h"

#include <string>
#include <utility>

#include "kit/exception.h"
#include "qt/dialog_template.h"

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
