<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Desktop</name>
    <message>
        <source>Tallix</source>
        <extracomment>The program&apos;s name, in the menu and the software centre</extracomment>
        <translation>Tallix</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>What kind of program it is, shown in menus beside or instead of its name</extracomment>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Pocket calculator for everyday sums</source>
        <extracomment>One line on the program: the menu&apos;s tooltip and the software centre&apos;s summary</extracomment>
        <translation>適合日常計算的口袋型計算機</translation>
    </message>
    <message>
        <source>calculator;arithmetic;maths;math;sum;add;subtract;multiply;divide;square root;memory;</source>
        <extracomment>Words the menu&apos;s search finds it by: each one translated, separated by semicolons and ending with one</extracomment>
        <translation>計算機;小算盤;計算;算術;數學;加總;加法;減法;乘法;除法;四則運算;平方根;開根號;記憶體;</translation>
    </message>
    <message>
        <source>Tallix looks and works like a pocket calculator: a display line, a keypad of 29 keys and a second line that always shows the memory. It takes numbers of up to twelve digits and works out an expression strictly from left to right, without operator precedence, with one level of parentheses.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>Tallix 的外觀和操作方式都和口袋型計算機一樣：一條顯示列、一個有 29 個按鍵的按鍵區，以及隨時顯示記憶體內容的第二列。它可輸入最多十二位數的數字，並嚴格由左至右計算算式，不考慮運算子的優先順序，可使用一層括號。</translation>
    </message>
    <message>
        <source>Besides the four basic operations it raises to a power, changes the sign, takes the reciprocal and the square root, and keeps one memory register with MC, MR, M+ and M-. It is worked with the mouse or from the keyboard.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>除了四則運算之外，它還能計算次方、變更正負號、求倒數與平方根，並提供一組以 MC、MR、M+ 和 M- 操作的記憶體。滑鼠或鍵盤皆可操作。</translation>
    </message>
    <message>
        <source>The calculator: a display line, a keypad of 29 keys and the memory line</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>計算機：一條顯示列、29 個按鍵的按鍵區和記憶體列</translation>
    </message>
    <message>
        <source>The farewell window that closing the calculator shows</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>關閉計算機時出現的道別視窗</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Tallix needs a graphical display and found none (DISPLAY is not set); to run it without one, start it under a virtual display: xvfb-run %1</source>
        <extracomment>Said on a machine without a display; %1 is the command that started the program.</extracomment>
        <translation>Tallix 需要圖形顯示環境，但找不到任何顯示環境（未設定 DISPLAY）；若要在沒有顯示環境的情況下執行，請在虛擬顯示環境中啟動：xvfb-run %1</translation>
    </message>
    <message>
        <source>Tallix cannot show its window: it could not reach %1.</source>
        <extracomment>Said when no display could be reached; %1 names those tried, such as: the X display &quot;:1&quot;</extracomment>
        <translation>Tallix 無法顯示視窗：無法連線至 %1。</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>Clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;C&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;C&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its name, read by screen readers</extracomment>
        <translation>清除輸入</translation>
    </message>
    <message>
        <source>Clear entry (Delete)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>清除輸入（Delete）</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its name, read by screen readers</extracomment>
        <translation>左括號</translation>
    </message>
    <message>
        <source>Open parenthesis (()</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>左括號（(）</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its name, read by screen readers</extracomment>
        <translation>右括號</translation>
    </message>
    <message>
        <source>Close parenthesis ())</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>右括號（)）</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MC&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MC&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>清除記憶體</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MR&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MR&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>讀取記憶體</translation>
    </message>
    <message>
        <source>Memory add</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M+&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M+&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>加到記憶體</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M-&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M-&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>從記憶體減去</translation>
    </message>
    <message>
        <source>Digit 7 (7)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;7&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 7（7）</translation>
    </message>
    <message>
        <source>Digit 8 (8)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;8&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 8（8）</translation>
    </message>
    <message>
        <source>Digit 9 (9)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;9&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 9（9）</translation>
    </message>
    <message>
        <source>Digit 4 (4)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;4&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 4（4）</translation>
    </message>
    <message>
        <source>Digit 5 (5)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;5&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 5（5）</translation>
    </message>
    <message>
        <source>Digit 6 (6)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;6&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 6（6）</translation>
    </message>
    <message>
        <source>Digit 1 (1)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;1&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 1（1）</translation>
    </message>
    <message>
        <source>Digit 2 (2)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;2&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 2（2）</translation>
    </message>
    <message>
        <source>Digit 3 (3)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;3&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 3（3）</translation>
    </message>
    <message>
        <source>Digit 0 (0)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;0&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>數字 0（0）</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its name, read by screen readers</extracomment>
        <translation>顯示列</translation>
    </message>
    <message>
        <source>Number typed or result (Ctrl+C copies, Ctrl+V pastes)</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>輸入的數字或計算結果（Ctrl+C 複製，Ctrl+V 貼上）</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu
----------
Window &quot;Tallix&quot;, line 1030: an item of its right-click menu</extracomment>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu</extracomment>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Square root</source>
        <extracomment>Window &quot;Tallix&quot;, key 1010, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1010, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its name, read by screen readers</extracomment>
        <translation>倒退鍵</translation>
    </message>
    <message>
        <source>Backspace (Backspace)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>倒退鍵（Backspace）</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its name, read by screen readers</extracomment>
        <translation>次方</translation>
    </message>
    <message>
        <source>Power (^)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>次方（^）</translation>
    </message>
    <message>
        <source>Multiply</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its name, read by screen readers</extracomment>
        <translation>乘號</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>乘號（*）</translation>
    </message>
    <message>
        <source>Divide</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its name, read by screen readers</extracomment>
        <translation>除號</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>除號（/）</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its name, read by screen readers</extracomment>
        <translation>加號</translation>
    </message>
    <message>
        <source>Plus (+)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>加號（+）</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its name, read by screen readers</extracomment>
        <translation>減號</translation>
    </message>
    <message>
        <source>Minus (-)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>減號（-）</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its name, read by screen readers</extracomment>
        <translation>小數點</translation>
    </message>
    <message>
        <source>Decimal point (.)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>小數點（.）</translation>
    </message>
    <message>
        <source>Equals</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its name, read by screen readers</extracomment>
        <translation>等於</translation>
    </message>
    <message>
        <source>Equals (= or keypad Enter)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>等於（= 或數字鍵台的 Enter）</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <extracomment>Window &quot;Tallix&quot;, key 1015, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1015, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>倒數</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Window &quot;Tallix&quot;, key 1029, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1029, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>變更正負號</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its name, read by screen readers</extracomment>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>The number in memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>記憶體中的數字</translation>
    </message>
    <message>
        <source>Close Tallix (Enter)</source>
        <extracomment>Window &quot;Good-bye&quot;, key &quot;Good-bye&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>關閉 Tallix（Enter）</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1001 (&quot;Tallix, v 1.02&quot;): its description, read by screen readers</extracomment>
        <translation>程式名稱與版本</translation>
    </message>
    <message>
        <source>Author</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1002 (&quot;by Morgan Ellery&quot;): its description, read by screen readers</extracomment>
        <translation>作者</translation>
    </message>
    <message>
        <source>Introduces the web address below</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1003 (&quot;Visit our home page:&quot;): its description, read by screen readers</extracomment>
        <translation>介紹下方網址的文字</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1004 (&quot;© 2026 Larkfield Software&quot;): its description, read by screen readers</extracomment>
        <translation>著作權聲明</translation>
    </message>
    <message>
        <source>Web address of Tallix&apos;s home page</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its description, read by screen readers</extracomment>
        <translation>Tallix 首頁的網址</translation>
    </message>
    <message>
        <source>E-mail address for suggestions</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its description, read by screen readers</extracomment>
        <translation>寄送建議用的 Email 信箱</translation>
    </message>
    <message>
        <source>Terms of distribution</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1007 (&quot;Tallix may be copied and given away freely. If you find it useful, we would be glad to hear so, and we welcome your suggestions for improving it and your wishes for further programs. Please write to the address below.&quot;): its description, read by screen readers</extracomment>
        <translation>散布條款</translation>
    </message>
    <message>
        <source>Web address https://www.example.com/tallix/</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its name, read by screen readers</extracomment>
        <translation>Tallix 首頁網址 https://www.example.com/tallix/</translation>
    </message>
    <message>
        <source>E-mail address tallix@example.com</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its name, read by screen readers</extracomment>
        <translation>Email 信箱 tallix@example.com</translation>
    </message>
    <message>
        <source>Menu: %1</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: spoken by screen readers when its right-click menu opens; %1 lists the menu&apos;s items
----------
Window &quot;Tallix&quot;, line 1030: spoken by screen readers when its right-click menu opens; %1 lists the menu&apos;s items</extracomment>
        <translation>選單：%1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: spoken by screen readers when its value changes; %1 is the new value</extracomment>
        <translation>記憶體 %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>標題列</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>拖曳即可移動視窗</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>將視窗最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>關閉視窗</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>the window system &quot;%1&quot; (QT_QPA_PLATFORM names no platform that Qt has)</source>
        <translation>視窗系統「%1」（Qt 沒有 QT_QPA_PLATFORM 所指定的平台）</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>X 顯示伺服器（未設定 DISPLAY）</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>X 顯示伺服器「%1」</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (XDG_RUNTIME_DIR is not set)</source>
        <translation>Wayland 顯示伺服器「%1」（未設定 XDG_RUNTIME_DIR）</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>Wayland 顯示伺服器「%1」</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>視窗系統「%1」</translation>
    </message>
    <message>
        <source>any window system</source>
        <translation>任何視窗系統</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
</context>
</TS>
