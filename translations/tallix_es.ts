<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Pocket calculator for everyday sums</source>
        <extracomment>One line on the program: the menu&apos;s tooltip and the software centre&apos;s summary</extracomment>
        <translation>Calculadora de bolsillo para las cuentas de cada día</translation>
    </message>
    <message>
        <source>calculator;arithmetic;maths;math;sum;add;subtract;multiply;divide;square root;memory;</source>
        <extracomment>Words the menu&apos;s search finds it by: each one translated, separated by semicolons and ending with one</extracomment>
        <translation>calculadora;aritmética;matemáticas;suma;sumar;restar;multiplicar;dividir;raíz cuadrada;memoria;</translation>
    </message>
    <message>
        <source>Tallix looks and works like a pocket calculator: a display line, a keypad of 29 keys and a second line that always shows the memory. It takes numbers of up to twelve digits and works out an expression strictly from left to right, without operator precedence, with one level of parentheses.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>Tallix se ve y funciona como una calculadora de bolsillo: una línea de pantalla, un teclado de 29 teclas y una segunda línea que siempre muestra la memoria. Admite números de hasta doce dígitos y calcula una expresión estrictamente de izquierda a derecha, sin precedencia de operadores, con un nivel de paréntesis.</translation>
    </message>
    <message>
        <source>Besides the four basic operations it raises to a power, changes the sign, takes the reciprocal and the square root, and keeps one memory register with MC, MR, M+ and M-. It is worked with the mouse or from the keyboard.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>Además de las cuatro operaciones básicas, eleva a una potencia, cambia el signo, calcula el recíproco y la raíz cuadrada, y guarda un registro de memoria con MC, MR, M+ y M-. Se maneja con el ratón o desde el teclado.</translation>
    </message>
    <message>
        <source>The calculator: a display line, a keypad of 29 keys and the memory line</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>La calculadora: una línea de pantalla, un teclado de 29 teclas y la línea de memoria</translation>
    </message>
    <message>
        <source>The farewell window that closing the calculator shows</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>La ventana de despedida que aparece al cerrar la calculadora</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Tallix needs a graphical display and found none (DISPLAY is not set); to run it without one, start it under a virtual display: xvfb-run %1</source>
        <extracomment>Said on a machine without a display; %1 is the command that started the program.</extracomment>
        <translation>Tallix necesita una pantalla gráfica y no ha encontrado ninguna (DISPLAY no está definida); para ejecutarlo sin ella, inícielo en una pantalla virtual: xvfb-run %1</translation>
    </message>
    <message>
        <source>Tallix cannot show its window: it could not reach %1.</source>
        <extracomment>Said when no display could be reached; %1 names those tried, such as: the X display &quot;:1&quot;</extracomment>
        <translation>Tallix no puede mostrar su ventana: no pudo conectar con %1.</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>Clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;C&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;C&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its name, read by screen readers</extracomment>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Clear entry (Delete)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Borrar entrada (Supr)</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its name, read by screen readers</extracomment>
        <translation>Abrir paréntesis</translation>
    </message>
    <message>
        <source>Open parenthesis (()</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Abrir paréntesis (()</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its name, read by screen readers</extracomment>
        <translation>Cerrar paréntesis</translation>
    </message>
    <message>
        <source>Close parenthesis ())</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Cerrar paréntesis ())</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MC&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MC&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MR&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MR&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Recuperar memoria</translation>
    </message>
    <message>
        <source>Memory add</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M+&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M+&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Sumar a la memoria</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M-&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M-&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Restar de la memoria</translation>
    </message>
    <message>
        <source>Digit 7 (7)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;7&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 7 (7)</translation>
    </message>
    <message>
        <source>Digit 8 (8)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;8&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 8 (8)</translation>
    </message>
    <message>
        <source>Digit 9 (9)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;9&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 9 (9)</translation>
    </message>
    <message>
        <source>Digit 4 (4)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;4&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 4 (4)</translation>
    </message>
    <message>
        <source>Digit 5 (5)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;5&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 5 (5)</translation>
    </message>
    <message>
        <source>Digit 6 (6)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;6&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 6 (6)</translation>
    </message>
    <message>
        <source>Digit 1 (1)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;1&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 1 (1)</translation>
    </message>
    <message>
        <source>Digit 2 (2)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;2&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 2 (2)</translation>
    </message>
    <message>
        <source>Digit 3 (3)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;3&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 3 (3)</translation>
    </message>
    <message>
        <source>Digit 0 (0)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;0&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dígito 0 (0)</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its name, read by screen readers</extracomment>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Number typed or result (Ctrl+C copies, Ctrl+V pastes)</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Número escrito o resultado (Ctrl+C copia, Ctrl+V pega)</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu
----------
Window &quot;Tallix&quot;, line 1030: an item of its right-click menu</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu</extracomment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Square root</source>
        <extracomment>Window &quot;Tallix&quot;, key 1010, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1010, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Backspace (Backspace)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Retroceso (Retroceso)</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Power (^)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Potencia (^)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Multiplicar (*)</translation>
    </message>
    <message>
        <source>Divide</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dividir (/)</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Más</translation>
    </message>
    <message>
        <source>Plus (+)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Más (+)</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Minus (-)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Menos (-)</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Decimal point (.)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Separador decimal (.)</translation>
    </message>
    <message>
        <source>Equals</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Equals (= or keypad Enter)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Igual (= o Intro del teclado numérico)</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <extracomment>Window &quot;Tallix&quot;, key 1015, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1015, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Recíproco</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Window &quot;Tallix&quot;, key 1029, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1029, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its name, read by screen readers</extracomment>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>The number in memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>El número en memoria</translation>
    </message>
    <message>
        <source>Close Tallix (Enter)</source>
        <extracomment>Window &quot;Good-bye&quot;, key &quot;Good-bye&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Cerrar Tallix (Intro)</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1001 (&quot;Tallix, v 1.02&quot;): its description, read by screen readers</extracomment>
        <translation>Nombre y versión del programa</translation>
    </message>
    <message>
        <source>Author</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1002 (&quot;by Morgan Ellery&quot;): its description, read by screen readers</extracomment>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Introduces the web address below</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1003 (&quot;Visit our home page:&quot;): its description, read by screen readers</extracomment>
        <translation>Presenta la dirección web de abajo</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1004 (&quot;© 2026 Larkfield Software&quot;): its description, read by screen readers</extracomment>
        <translation>Aviso de derechos de autor</translation>
    </message>
    <message>
        <source>Web address of Tallix&apos;s home page</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its description, read by screen readers</extracomment>
        <translation>Dirección web de la página de inicio de Tallix</translation>
    </message>
    <message>
        <source>E-mail address for suggestions</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its description, read by screen readers</extracomment>
        <translation>Dirección de correo electrónico para sugerencias</translation>
    </message>
    <message>
        <source>Terms of distribution</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1007 (&quot;Tallix may be copied and given away freely. If you find it useful, we would be glad to hear so, and we welcome your suggestions for improving it and your wishes for further programs. Please write to the address below.&quot;): its description, read by screen readers</extracomment>
        <translation>Condiciones de distribución</translation>
    </message>
    <message>
        <source>Web address https://www.example.com/tallix/</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its name, read by screen readers</extracomment>
        <translation>Dirección web https://www.example.com/tallix/</translation>
    </message>
    <message>
        <source>E-mail address tallix@example.com</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its name, read by screen readers</extracomment>
        <translation>Correo electrónico tallix@example.com</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Arrastre para mover la ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>Minimizar la ventana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>the window system &quot;%1&quot; (QT_QPA_PLATFORM names no platform that Qt has)</source>
        <translation>el sistema de ventanas &quot;%1&quot; (QT_QPA_PLATFORM no nombra ninguna plataforma que Qt tenga)</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>una pantalla X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>la pantalla X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (XDG_RUNTIME_DIR is not set)</source>
        <translation>la pantalla Wayland &quot;%1&quot; (XDG_RUNTIME_DIR no está definida)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>la pantalla Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>el sistema de ventanas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>any window system</source>
        <translation>ningún sistema de ventanas</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ni %2</translation>
    </message>
</context>
</TS>
