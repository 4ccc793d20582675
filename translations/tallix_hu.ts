<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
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
        <translation>Számológép</translation>
    </message>
    <message>
        <source>Pocket calculator for everyday sums</source>
        <extracomment>One line on the program: the menu&apos;s tooltip and the software centre&apos;s summary</extracomment>
        <translation>Zsebszámológép a mindennapi számolásokhoz</translation>
    </message>
    <message>
        <source>calculator;arithmetic;maths;math;sum;add;subtract;multiply;divide;square root;memory;</source>
        <extracomment>Words the menu&apos;s search finds it by: each one translated, separated by semicolons and ending with one</extracomment>
        <translation>számológép;kalkulátor;aritmetika;matematika;számolás;számítás;összeg;összeadás;kivonás;szorzás;osztás;négyzetgyök;memória;</translation>
    </message>
    <message>
        <source>Tallix looks and works like a pocket calculator: a display line, a keypad of 29 keys and a second line that always shows the memory. It takes numbers of up to twelve digits and works out an expression strictly from left to right, without operator precedence, with one level of parentheses.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>A Tallix úgy néz ki és úgy működik, mint egy zsebszámológép: egy kijelzősor, egy 29 gombos billentyűzet és egy második sor, amely mindig a memória tartalmát mutatja. Legfeljebb tizenkét számjegyű számokat fogad el, és a kifejezéseket szigorúan balról jobbra számolja ki, a műveleti sorrend figyelembevétele nélkül, egy zárójelszinttel.</translation>
    </message>
    <message>
        <source>Besides the four basic operations it raises to a power, changes the sign, takes the reciprocal and the square root, and keeps one memory register with MC, MR, M+ and M-. It is worked with the mouse or from the keyboard.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>A négy alapműveleten kívül hatványoz, előjelet vált, reciprokot és négyzetgyököt számol, és egy memóriát kezel az MC, MR, M+ és M- gombokkal. Egérrel vagy a billentyűzetről használható.</translation>
    </message>
    <message>
        <source>The calculator: a display line, a keypad of 29 keys and the memory line</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>A számológép: egy kijelzősor, egy 29 gombos billentyűzet és a memóriasor</translation>
    </message>
    <message>
        <source>The farewell window that closing the calculator shows</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>A búcsúablak, amely a számológép bezárásakor jelenik meg</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Tallix needs a graphical display and found none (DISPLAY is not set); to run it without one, start it under a virtual display: xvfb-run %1</source>
        <extracomment>Said on a machine without a display; %1 is the command that started the program.</extracomment>
        <translation>A Tallix grafikus kijelzőt igényel, de nem talált egyet sem (a DISPLAY változó nincs beállítva); ha kijelző nélkül szeretné futtatni, indítsa el egy virtuális kijelzőn: xvfb-run %1</translation>
    </message>
    <message>
        <source>Tallix cannot show its window: it could not reach %1.</source>
        <extracomment>Said when no display could be reached; %1 names those tried, such as: the X display &quot;:1&quot;</extracomment>
        <translation>A Tallix nem tudja megjeleníteni az ablakát: nem tudta elérni %1.</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>Clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;C&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;C&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its name, read by screen readers</extracomment>
        <translation>Bevitel törlése</translation>
    </message>
    <message>
        <source>Clear entry (Delete)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Bevitel törlése (Delete)</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its name, read by screen readers</extracomment>
        <translation>Nyitó zárójel</translation>
    </message>
    <message>
        <source>Open parenthesis (()</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Nyitó zárójel (()</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its name, read by screen readers</extracomment>
        <translation>Záró zárójel</translation>
    </message>
    <message>
        <source>Close parenthesis ())</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Záró zárójel ())</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MC&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MC&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Memória törlése</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MR&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MR&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Memória előhívása</translation>
    </message>
    <message>
        <source>Memory add</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M+&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M+&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Hozzáadás a memóriához</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M-&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M-&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Kivonás a memóriából</translation>
    </message>
    <message>
        <source>Digit 7 (7)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;7&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>7-es számjegy (7)</translation>
    </message>
    <message>
        <source>Digit 8 (8)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;8&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>8-as számjegy (8)</translation>
    </message>
    <message>
        <source>Digit 9 (9)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;9&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>9-es számjegy (9)</translation>
    </message>
    <message>
        <source>Digit 4 (4)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;4&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>4-es számjegy (4)</translation>
    </message>
    <message>
        <source>Digit 5 (5)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;5&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>5-ös számjegy (5)</translation>
    </message>
    <message>
        <source>Digit 6 (6)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;6&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>6-os számjegy (6)</translation>
    </message>
    <message>
        <source>Digit 1 (1)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;1&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>1-es számjegy (1)</translation>
    </message>
    <message>
        <source>Digit 2 (2)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;2&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>2-es számjegy (2)</translation>
    </message>
    <message>
        <source>Digit 3 (3)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;3&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>3-as számjegy (3)</translation>
    </message>
    <message>
        <source>Digit 0 (0)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;0&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>0-s számjegy (0)</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its name, read by screen readers</extracomment>
        <translation>Kijelző</translation>
    </message>
    <message>
        <source>Number typed or result (Ctrl+C copies, Ctrl+V pastes)</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Beírt szám vagy eredmény (Ctrl+C: másolás, Ctrl+V: beillesztés)</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu
----------
Window &quot;Tallix&quot;, line 1030: an item of its right-click menu</extracomment>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu</extracomment>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Square root</source>
        <extracomment>Window &quot;Tallix&quot;, key 1010, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1010, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Négyzetgyök</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Visszatörlés</translation>
    </message>
    <message>
        <source>Backspace (Backspace)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Visszatörlés (Backspace)</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Hatványozás</translation>
    </message>
    <message>
        <source>Power (^)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Hatványozás (^)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Szorzás</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Szorzás (*)</translation>
    </message>
    <message>
        <source>Divide</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Osztás</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Osztás (/)</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Plusz</translation>
    </message>
    <message>
        <source>Plus (+)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Plusz (+)</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Mínusz</translation>
    </message>
    <message>
        <source>Minus (-)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Mínusz (-)</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Tizedesjel</translation>
    </message>
    <message>
        <source>Decimal point (.)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Tizedesjel (.)</translation>
    </message>
    <message>
        <source>Equals</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Egyenlő</translation>
    </message>
    <message>
        <source>Equals (= or keypad Enter)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Egyenlő (= vagy Enter a numerikus billentyűzeten)</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <extracomment>Window &quot;Tallix&quot;, key 1015, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1015, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Reciprok</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Window &quot;Tallix&quot;, key 1029, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1029, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Előjelváltás</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its name, read by screen readers</extracomment>
        <translation>Memória</translation>
    </message>
    <message>
        <source>The number in memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>A memóriában tárolt szám</translation>
    </message>
    <message>
        <source>Close Tallix (Enter)</source>
        <extracomment>Window &quot;Good-bye&quot;, key &quot;Good-bye&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>A Tallix bezárása (Enter)</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1001 (&quot;Tallix, v 1.02&quot;): its description, read by screen readers</extracomment>
        <translation>A program neve és verziója</translation>
    </message>
    <message>
        <source>Author</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1002 (&quot;by Morgan Ellery&quot;): its description, read by screen readers</extracomment>
        <translation>Szerző</translation>
    </message>
    <message>
        <source>Introduces the web address below</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1003 (&quot;Visit our home page:&quot;): its description, read by screen readers</extracomment>
        <translation>Bevezeti az alatta lévő webcímet</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1004 (&quot;© 2026 Larkfield Software&quot;): its description, read by screen readers</extracomment>
        <translation>Szerzői jogi közlemény</translation>
    </message>
    <message>
        <source>Web address of Tallix&apos;s home page</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its description, read by screen readers</extracomment>
        <translation>A Tallix honlapjának webcíme</translation>
    </message>
    <message>
        <source>E-mail address for suggestions</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its description, read by screen readers</extracomment>
        <translation>E-mail-cím javaslatokhoz</translation>
    </message>
    <message>
        <source>Terms of distribution</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1007 (&quot;Tallix may be copied and given away freely. If you find it useful, we would be glad to hear so, and we welcome your suggestions for improving it and your wishes for further programs. Please write to the address below.&quot;): its description, read by screen readers</extracomment>
        <translation>Terjesztési feltételek</translation>
    </message>
    <message>
        <source>Web address https://www.example.com/tallix/</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its name, read by screen readers</extracomment>
        <translation>A Tallix webcíme: https://www.example.com/tallix/</translation>
    </message>
    <message>
        <source>E-mail address tallix@example.com</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its name, read by screen readers</extracomment>
        <translation>A Tallix e-mail-címe: tallix@example.com</translation>
    </message>
    <message>
        <source>Menu: %1</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: spoken by screen readers when its right-click menu opens; %1 lists the menu&apos;s items
----------
Window &quot;Tallix&quot;, line 1030: spoken by screen readers when its right-click menu opens; %1 lists the menu&apos;s items</extracomment>
        <translation>Menü: %1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: spoken by screen readers when its value changes; %1 is the new value</extracomment>
        <translation>Memória: %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Címsor</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Húzza az ablak áthelyezéséhez</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizálás</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>Az ablak minimalizálása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Az ablak bezárása</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>the window system &quot;%1&quot; (QT_QPA_PLATFORM names no platform that Qt has)</source>
        <translation>a(z) &quot;%1&quot; ablakozórendszert (a QT_QPA_PLATFORM változó a Qt egyetlen platformját sem nevezi meg)</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>az X-kijelzőt (a DISPLAY változó nincs beállítva)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>a(z) &quot;%1&quot; X-kijelzőt</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (XDG_RUNTIME_DIR is not set)</source>
        <translation>a(z) &quot;%1&quot; Wayland-kijelzőt (az XDG_RUNTIME_DIR változó nincs beállítva)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>a(z) &quot;%1&quot; Wayland-kijelzőt</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>a(z) &quot;%1&quot; ablakozórendszert</translation>
    </message>
    <message>
        <source>any window system</source>
        <translation>egyik ablakozórendszert sem</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1, sem %2</translation>
    </message>
</context>
</TS>
