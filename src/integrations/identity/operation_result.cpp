/*
 * Renders a result as one line of text, passing the identifier through Mask on the way.
 */
#include "integrations/identity/operation_result.h"

#include "engine/core/text.h"
#include "sdk/mask.h"

namespace vantor {

std::string OperationResult::ToString() const {
  return Format("OperationResult {{ Result = {0}, IsSuccess = {1}, Message = {2} }}", Mask(Result),
                IsSuccess, Message);
}

}  // namespace vantor
