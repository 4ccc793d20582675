<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Pocket calculator for everyday sums</source>
        <extracomment>One line on the program: the menu&apos;s tooltip and the software centre&apos;s summary</extracomment>
        <translation>Calculatrice de poche pour les calculs de tous les jours</translation>
    </message>
    <message>
        <source>calculator;arithmetic;maths;math;sum;add;subtract;multiply;divide;square root;memory;</source>
        <extracomment>Words the menu&apos;s search finds it by: each one translated, separated by semicolons and ending with one</extracomment>
        <translation>calculatrice;arithmétique;mathématiques;maths;somme;additionner;soustraire;multiplier;diviser;racine carrée;mémoire;</translation>
    </message>
    <message>
        <source>Tallix looks and works like a pocket calculator: a display line, a keypad of 29 keys and a second line that always shows the memory. It takes numbers of up to twelve digits and works out an expression strictly from left to right, without operator precedence, with one level of parentheses.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>Tallix ressemble à une calculatrice de poche et fonctionne comme elle : une ligne d&apos;affichage, un clavier de 29 touches et une seconde ligne qui montre toujours la mémoire. Il accepte des nombres d&apos;au plus douze chiffres et calcule une expression strictement de gauche à droite, sans priorité des opérateurs, avec un niveau de parenthèses.</translation>
    </message>
    <message>
        <source>Besides the four basic operations it raises to a power, changes the sign, takes the reciprocal and the square root, and keeps one memory register with MC, MR, M+ and M-. It is worked with the mouse or from the keyboard.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>Outre les quatre opérations de base, il élève à une puissance, change le signe, calcule l&apos;inverse et la racine carrée, et garde un registre de mémoire avec MC, MR, M+ et M-. Il s&apos;utilise à la souris ou au clavier.</translation>
    </message>
    <message>
        <source>The calculator: a display line, a keypad of 29 keys and the memory line</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>La calculatrice : une ligne d&apos;affichage, un clavier de 29 touches et la ligne de mémoire</translation>
    </message>
    <message>
        <source>The farewell window that closing the calculator shows</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>La fenêtre d&apos;adieu qui s&apos;affiche à la fermeture de la calculatrice</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Tallix needs a graphical display and found none (DISPLAY is not set); to run it without one, start it under a virtual display: xvfb-run %1</source>
        <extracomment>Said on a machine without a display; %1 is the command that started the program.</extracomment>
        <translation>Tallix a besoin d&apos;un affichage graphique et n&apos;en a trouvé aucun (DISPLAY n&apos;est pas défini) ; pour le lancer sans affichage, lancez-le dans un affichage virtuel : xvfb-run %1</translation>
    </message>
    <message>
        <source>Tallix cannot show its window: it could not reach %1.</source>
        <extracomment>Said when no display could be reached; %1 names those tried, such as: the X display &quot;:1&quot;</extracomment>
        <translation>Tallix ne peut pas afficher sa fenêtre : il n&apos;a pas pu joindre %1.</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>Clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;C&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;C&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its name, read by screen readers</extracomment>
        <translation>Effacer l&apos;entrée</translation>
    </message>
    <message>
        <source>Clear entry (Delete)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Effacer l&apos;entrée (Suppr)</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its name, read by screen readers</extracomment>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Open parenthesis (()</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Parenthèse ouvrante (()</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its name, read by screen readers</extracomment>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Close parenthesis ())</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Parenthèse fermante ())</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MC&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MC&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MR&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MR&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Rappel de la mémoire</translation>
    </message>
    <message>
        <source>Memory add</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M+&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M+&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Ajouter à la mémoire</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M-&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M-&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Soustraire de la mémoire</translation>
    </message>
    <message>
        <source>Digit 7 (7)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;7&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 7 (7)</translation>
    </message>
    <message>
        <source>Digit 8 (8)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;8&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 8 (8)</translation>
    </message>
    <message>
        <source>Digit 9 (9)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;9&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 9 (9)</translation>
    </message>
    <message>
        <source>Digit 4 (4)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;4&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 4 (4)</translation>
    </message>
    <message>
        <source>Digit 5 (5)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;5&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 5 (5)</translation>
    </message>
    <message>
        <source>Digit 6 (6)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;6&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 6 (6)</translation>
    </message>
    <message>
        <source>Digit 1 (1)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;1&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 1 (1)</translation>
    </message>
    <message>
        <source>Digit 2 (2)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;2&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 2 (2)</translation>
    </message>
    <message>
        <source>Digit 3 (3)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;3&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 3 (3)</translation>
    </message>
    <message>
        <source>Digit 0 (0)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;0&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chiffre 0 (0)</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its name, read by screen readers</extracomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Number typed or result (Ctrl+C copies, Ctrl+V pastes)</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Nombre saisi ou résultat (Ctrl+C copie, Ctrl+V colle)</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu
----------
Window &quot;Tallix&quot;, line 1030: an item of its right-click menu</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu</extracomment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Square root</source>
        <extracomment>Window &quot;Tallix&quot;, key 1010, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1010, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Backspace (Backspace)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Retour arrière (Retour arrière)</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Power (^)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Puissance (^)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Multiplier (*)</translation>
    </message>
    <message>
        <source>Divide</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Diviser (/)</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Plus (+)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Plus (+)</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Minus (-)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Moins (-)</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Decimal point (.)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Séparateur décimal (.)</translation>
    </message>
    <message>
        <source>Equals</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Equals (= or keypad Enter)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Égal (= ou Entrée du pavé numérique)</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <extracomment>Window &quot;Tallix&quot;, key 1015, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1015, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Window &quot;Tallix&quot;, key 1029, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1029, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its name, read by screen readers</extracomment>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>The number in memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Le nombre en mémoire</translation>
    </message>
    <message>
        <source>Close Tallix (Enter)</source>
        <extracomment>Window &quot;Good-bye&quot;, key &quot;Good-bye&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Fermer Tallix (Entrée)</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1001 (&quot;Tallix, v 1.02&quot;): its description, read by screen readers</extracomment>
        <translation>Nom et version du programme</translation>
    </message>
    <message>
        <source>Author</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1002 (&quot;by Morgan Ellery&quot;): its description, read by screen readers</extracomment>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Introduces the web address below</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1003 (&quot;Visit our home page:&quot;): its description, read by screen readers</extracomment>
        <translation>Présente l&apos;adresse web ci-dessous</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1004 (&quot;© 2026 Larkfield Software&quot;): its description, read by screen readers</extracomment>
        <translation>Mention des droits d&apos;auteur</translation>
    </message>
    <message>
        <source>Web address of Tallix&apos;s home page</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its description, read by screen readers</extracomment>
        <translation>Adresse web de la page d&apos;accueil de Tallix</translation>
    </message>
    <message>
        <source>E-mail address for suggestions</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its description, read by screen readers</extracomment>
        <translation>Adresse électronique pour les suggestions</translation>
    </message>
    <message>
        <source>Terms of distribution</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1007 (&quot;Tallix may be copied and given away freely. If you find it useful, we would be glad to hear so, and we welcome your suggestions for improving it and your wishes for further programs. Please write to the address below.&quot;): its description, read by screen readers</extracomment>
        <translation>Conditions de diffusion</translation>
    </message>
    <message>
        <source>Web address https://www.example.com/tallix/</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its name, read by screen readers</extracomment>
        <translation>Adresse web https://www.example.com/tallix/</translation>
    </message>
    <message>
        <source>E-mail address tallix@example.com</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its name, read by screen readers</extracomment>
        <translation>Adresse e-mail tallix@example.com</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Faites glisser pour déplacer la fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>the window system &quot;%1&quot; (QT_QPA_PLATFORM names no platform that Qt has)</source>
        <translation>le système de fenêtres &quot;%1&quot; (QT_QPA_PLATFORM ne nomme aucune plateforme que Qt possède)</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>un affichage X (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>l&apos;affichage X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (XDG_RUNTIME_DIR is not set)</source>
        <translation>l&apos;affichage Wayland &quot;%1&quot; (XDG_RUNTIME_DIR n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>l&apos;affichage Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>le système de fenêtres &quot;%1&quot;</translation>
    </message>
    <message>
        <source>any window system</source>
        <translation>un quelconque système de fenêtres</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
</TS>
