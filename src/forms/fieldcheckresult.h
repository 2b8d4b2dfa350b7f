#pragma once

// What a field's check did with the field.
enum class FieldCheckResult {
    Kept,    // the value stays (valid, or only warned about)
    Cleared, // invalid: cleared, the user goes on
    Retype   // invalid: cleared and the focus put back for the user to type it again
};
