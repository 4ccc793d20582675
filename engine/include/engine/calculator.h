// The calculator's state and every operation on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix {

// The engine's only way out: the window puts each text into the line it is meant for.
class CalculatorOutput {
public:
    virtual ~CalculatorOutput() = default;
    virtual void showDisplayLine(const std::string& text) = 0;
    virtual void showMemoryLine(const std::string& text) = 0;
};

// A code above Power in an operator slot counts as None.
enum class OperatorCode : int { None = 0, Plus = 1, Minus = 2, Times = 3, Divide = 4, Power = 5 };

enum class UnaryCode : int { SignChange = 1, Reciprocal = 2, SquareRoot = 3 };

inline constexpr int kEntryDigits = 12;
inline constexpr int kStackCapacity = 10;

inline constexpr std::string_view kInfinityMessage = "Infinity!!!";
inline constexpr std::string_view kNotDefinedMessage = "Not Defined!!!";

// All working data of the calculator in one record, its fields public and in a fixed order.
// Flags hold 0 or 1. entryPushed is the pivot: 0 while a number is typed, 1 while the displayed
// value is the top operand of the stack.
struct CalculatorState {
    explicit CalculatorState(CalculatorOutput& output);

    int decimalMode = 0;
    int digitCount = 0;
    int decimalDigits = 0;
    int lastDigit = 0;
    double entryHistory[kEntryDigits] = {};
    int displayPrecision = 0;
    int entryPushed = 0;
    double displayValue = 0.0;
    std::string displayText;
    std::string memoryText;
    int stackDepth = 0;
    double operands[kStackCapacity] = {};
    double memoryValue = 0.0;
    int unaryCode = 0;
    int pendingOperator = 0;
    int operators[kStackCapacity] = {};
    int openParenPending = 0;
    int closeParenPending = 0;
    std::uint8_t farewellPending = 1;

    // Number entry and clears.
    void enterDigit(int digit);
    void enterDecimalPoint() noexcept;
    void backspace();
    void clearEntry();
    void clearAll() noexcept;
    void resetEntry() noexcept;
    void pushEntry() noexcept;

    // Expression stack.
    void enterOperator(OperatorCode code);
    void openParenthesis() noexcept;
    void closeParenthesis();
    void evaluate();

    void applyUnary(UnaryCode code);

    // Display line.
    void formatDisplay();
    void refreshDisplay();
    void showError(std::string_view message);

    // Memory register.
    void clearMemory();
    void recallMemory();
    void addToMemory();
    void subtractFromMemory();
    void formatMemory();
    void refreshMemory();

private:
    void appendDigit() noexcept;
    void operatorStep();
    // A division by zero answers an infinity, so that it is reported like any overflow.
    static double combine(double a, int op, double b) noexcept;
    bool stackIsFull() const noexcept { return stackDepth >= kStackCapacity; }
    // True when the key would push the typed number onto a full stack; such a key is ignored.
    bool noRoomForEntry() const noexcept { return entryPushed == 0 && stackIsFull(); }
    // Ends in showError when value cannot be shown (an overflow or no real value); true then.
    bool rejectNonFinite(double value);
    void storeMemory(double value);

    CalculatorOutput& output_;
};

}  // namespace tallix
