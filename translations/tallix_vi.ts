<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Pocket calculator for everyday sums</source>
        <extracomment>One line on the program: the menu&apos;s tooltip and the software centre&apos;s summary</extracomment>
        <translation>Máy tính bỏ túi cho các phép tính hằng ngày</translation>
    </message>
    <message>
        <source>calculator;arithmetic;maths;math;sum;add;subtract;multiply;divide;square root;memory;</source>
        <extracomment>Words the menu&apos;s search finds it by: each one translated, separated by semicolons and ending with one</extracomment>
        <translation>máy tính;máy tính bỏ túi;may tinh;tính toán;số học;toán;toán học;tổng;cộng;trừ;nhân;chia;căn bậc hai;bộ nhớ;</translation>
    </message>
    <message>
        <source>Tallix looks and works like a pocket calculator: a display line, a keypad of 29 keys and a second line that always shows the memory. It takes numbers of up to twelve digits and works out an expression strictly from left to right, without operator precedence, with one level of parentheses.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>Tallix trông và hoạt động giống như một chiếc máy tính bỏ túi: một dòng hiển thị, một bàn phím 29 phím và một dòng thứ hai luôn hiển thị bộ nhớ. Chương trình nhận các số có tối đa mười hai chữ số và tính một biểu thức hoàn toàn từ trái sang phải, không theo thứ tự ưu tiên của phép toán, với một cấp dấu ngoặc.</translation>
    </message>
    <message>
        <source>Besides the four basic operations it raises to a power, changes the sign, takes the reciprocal and the square root, and keeps one memory register with MC, MR, M+ and M-. It is worked with the mouse or from the keyboard.</source>
        <extracomment>A paragraph of the program&apos;s description in the software centre</extracomment>
        <translation>Ngoài bốn phép tính cơ bản, chương trình còn tính lũy thừa, đổi dấu, tính nghịch đảo và căn bậc hai, và giữ một ô nhớ với các phím MC, MR, M+ và M-. Có thể thao tác bằng chuột hoặc bàn phím.</translation>
    </message>
    <message>
        <source>The calculator: a display line, a keypad of 29 keys and the memory line</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>Máy tính: một dòng hiển thị, một bàn phím 29 phím và dòng bộ nhớ</translation>
    </message>
    <message>
        <source>The farewell window that closing the calculator shows</source>
        <extracomment>The caption of a picture of the program in the software centre</extracomment>
        <translation>Cửa sổ tạm biệt hiện ra khi đóng máy tính</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Tallix needs a graphical display and found none (DISPLAY is not set); to run it without one, start it under a virtual display: xvfb-run %1</source>
        <extracomment>Said on a machine without a display; %1 is the command that started the program.</extracomment>
        <translation>Tallix cần một màn hình đồ họa nhưng không tìm thấy (DISPLAY chưa được đặt); để chạy chương trình mà không có màn hình, hãy khởi động nó trong một màn hình ảo: xvfb-run %1</translation>
    </message>
    <message>
        <source>Tallix cannot show its window: it could not reach %1.</source>
        <extracomment>Said when no display could be reached; %1 names those tried, such as: the X display &quot;:1&quot;</extracomment>
        <translation>Tallix không thể hiển thị cửa sổ: không thể kết nối tới %1.</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>Clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;C&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;C&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its name, read by screen readers</extracomment>
        <translation>Xóa mục nhập</translation>
    </message>
    <message>
        <source>Clear entry (Delete)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;CE&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Xóa mục nhập (Delete)</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its name, read by screen readers</extracomment>
        <translation>Mở ngoặc</translation>
    </message>
    <message>
        <source>Open parenthesis (()</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;(&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Mở ngoặc (()</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its name, read by screen readers</extracomment>
        <translation>Đóng ngoặc</translation>
    </message>
    <message>
        <source>Close parenthesis ())</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;)&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Đóng ngoặc ())</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MC&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MC&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Xóa bộ nhớ</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;MR&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;MR&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Gọi lại bộ nhớ</translation>
    </message>
    <message>
        <source>Memory add</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M+&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M+&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Cộng vào bộ nhớ</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;M-&quot;: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key &quot;M-&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Trừ khỏi bộ nhớ</translation>
    </message>
    <message>
        <source>Digit 7 (7)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;7&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 7 (7)</translation>
    </message>
    <message>
        <source>Digit 8 (8)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;8&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 8 (8)</translation>
    </message>
    <message>
        <source>Digit 9 (9)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;9&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 9 (9)</translation>
    </message>
    <message>
        <source>Digit 4 (4)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;4&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 4 (4)</translation>
    </message>
    <message>
        <source>Digit 5 (5)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;5&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 5 (5)</translation>
    </message>
    <message>
        <source>Digit 6 (6)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;6&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 6 (6)</translation>
    </message>
    <message>
        <source>Digit 1 (1)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;1&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 1 (1)</translation>
    </message>
    <message>
        <source>Digit 2 (2)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;2&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 2 (2)</translation>
    </message>
    <message>
        <source>Digit 3 (3)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;3&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 3 (3)</translation>
    </message>
    <message>
        <source>Digit 0 (0)</source>
        <extracomment>Window &quot;Tallix&quot;, key &quot;0&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chữ số 0 (0)</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its name, read by screen readers</extracomment>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Number typed or result (Ctrl+C copies, Ctrl+V pastes)</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Số đã nhập hoặc kết quả (Ctrl+C để sao chép, Ctrl+V để dán)</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu
----------
Window &quot;Tallix&quot;, line 1030: an item of its right-click menu</extracomment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: an item of its right-click menu</extracomment>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Square root</source>
        <extracomment>Window &quot;Tallix&quot;, key 1010, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1010, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Căn bậc hai</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Xóa lùi</translation>
    </message>
    <message>
        <source>Backspace (Backspace)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1003, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Xóa lùi (Backspace)</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Lũy thừa</translation>
    </message>
    <message>
        <source>Power (^)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1014, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Lũy thừa (^)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Nhân</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1019, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Nhân (*)</translation>
    </message>
    <message>
        <source>Divide</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Chia</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1020, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Chia (/)</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Cộng</translation>
    </message>
    <message>
        <source>Plus (+)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1024, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Cộng (+)</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Trừ</translation>
    </message>
    <message>
        <source>Minus (-)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1025, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Trừ (-)</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Dấu thập phân</translation>
    </message>
    <message>
        <source>Decimal point (.)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1027, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Dấu thập phân (.)</translation>
    </message>
    <message>
        <source>Equals</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its name, read by screen readers</extracomment>
        <translation>Bằng</translation>
    </message>
    <message>
        <source>Equals (= or keypad Enter)</source>
        <extracomment>Window &quot;Tallix&quot;, key 1028, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Bằng (= hoặc phím Enter trên bàn phím số)</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <extracomment>Window &quot;Tallix&quot;, key 1015, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1015, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Nghịch đảo</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Window &quot;Tallix&quot;, key 1029, which shows a picture: its name, read by screen readers
----------
Window &quot;Tallix&quot;, key 1029, which shows a picture: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Đổi dấu</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its name, read by screen readers</extracomment>
        <translation>Bộ nhớ</translation>
    </message>
    <message>
        <source>The number in memory</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Số trong bộ nhớ</translation>
    </message>
    <message>
        <source>Close Tallix (Enter)</source>
        <extracomment>Window &quot;Good-bye&quot;, key &quot;Good-bye&quot;: its description, read by screen readers and shown as its tooltip; a key in brackets is the keyboard&apos;s key that does the same</extracomment>
        <translation>Đóng Tallix (Enter)</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1001 (&quot;Tallix, v 1.02&quot;): its description, read by screen readers</extracomment>
        <translation>Tên và phiên bản chương trình</translation>
    </message>
    <message>
        <source>Author</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1002 (&quot;by Morgan Ellery&quot;): its description, read by screen readers</extracomment>
        <translation>Tác giả</translation>
    </message>
    <message>
        <source>Introduces the web address below</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1003 (&quot;Visit our home page:&quot;): its description, read by screen readers</extracomment>
        <translation>Giới thiệu địa chỉ web bên dưới</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1004 (&quot;© 2026 Larkfield Software&quot;): its description, read by screen readers</extracomment>
        <translation>Thông báo bản quyền</translation>
    </message>
    <message>
        <source>Web address of Tallix&apos;s home page</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its description, read by screen readers</extracomment>
        <translation>Địa chỉ web trang chủ của Tallix</translation>
    </message>
    <message>
        <source>E-mail address for suggestions</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its description, read by screen readers</extracomment>
        <translation>Địa chỉ email để gửi góp ý</translation>
    </message>
    <message>
        <source>Terms of distribution</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1007 (&quot;Tallix may be copied and given away freely. If you find it useful, we would be glad to hear so, and we welcome your suggestions for improving it and your wishes for further programs. Please write to the address below.&quot;): its description, read by screen readers</extracomment>
        <translation>Điều khoản phân phối</translation>
    </message>
    <message>
        <source>Web address https://www.example.com/tallix/</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1005 (&quot;https://www.example.com/tallix/&quot;): its name, read by screen readers</extracomment>
        <translation>Địa chỉ web https://www.example.com/tallix/</translation>
    </message>
    <message>
        <source>E-mail address tallix@example.com</source>
        <extracomment>Window &quot;Good-bye&quot;, text 1006 (&quot;tallix@example.com&quot;): its name, read by screen readers</extracomment>
        <translation>Địa chỉ email tallix@example.com</translation>
    </message>
    <message>
        <source>Menu: %1</source>
        <extracomment>Window &quot;Tallix&quot;, line 1001: spoken by screen readers when its right-click menu opens; %1 lists the menu&apos;s items
----------
Window &quot;Tallix&quot;, line 1030: spoken by screen readers when its right-click menu opens; %1 lists the menu&apos;s items</extracomment>
        <translation>Trình đơn: %1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <extracomment>Window &quot;Tallix&quot;, line 1030: spoken by screen readers when its value changes; %1 is the new value</extracomment>
        <translation>Bộ nhớ %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Thanh tiêu đề</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Kéo để di chuyển cửa sổ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>Thu nhỏ cửa sổ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>the window system &quot;%1&quot; (QT_QPA_PLATFORM names no platform that Qt has)</source>
        <translation>hệ thống cửa sổ &quot;%1&quot; (QT_QPA_PLATFORM không chỉ định nền tảng nào mà Qt có)</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>một màn hình X (DISPLAY chưa được đặt)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>màn hình X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (XDG_RUNTIME_DIR is not set)</source>
        <translation>màn hình Wayland &quot;%1&quot; (XDG_RUNTIME_DIR chưa được đặt)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>màn hình Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>hệ thống cửa sổ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>any window system</source>
        <translation>bất kỳ hệ thống cửa sổ nào</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 hoặc %2</translation>
    </message>
</context>
</TS>
