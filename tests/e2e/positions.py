"""Where the real-window tests point: every spot of a window they click, move to or look at.

The strip's positions are window coordinates that include the frame around its controls: FRAME,
plus the control's place in the client area, plus an offset into the control. The positions in
the other windows are client coordinates of those windows. An area is (x, y, width, height).
"""

FRAME = 3  # the strip's frame around its controls, in pixels

# ---- the strip: the top row ----
INPUT_LINE = (FRAME + 11, FRAME + 1, 327, 22)  # area of the input line
INPUT_TEXT = (FRAME + 11 + 100, FRAME + 1 + 11)  # in the input line's text
INPUT_ARROW = (FRAME + 11 + 327 - 8, FRAME + 1 + 11)  # the input line's arrow: the history list
DECIMALS_DOWN_ARROW = (FRAME + 337 + 48, FRAME + 1 + 16)  # the decimals spin's down arrow
INFO_BUTTON = (FRAME + 394 + 10, FRAME + 1 + 10)  # opens the info window
CLOSE_BUTTON = (FRAME + 454 + 10, FRAME + 2 + 10)  # ends the program

# ---- the strip: the button row below the input line ----
SQUARE_BUTTON = (FRAME + 11, FRAME + 25, 26, 26)  # area of x²
POWER_BUTTON = (FRAME + 37 + 13, FRAME + 24 + 13)  # x^y: asks for the exponent
LOG_BUTTON = (FRAME + 365 + 13, FRAME + 24 + 13)  # shows and hides the log window
SIBLING_BUTTON = (FRAME + 448 + 13, FRAME + 24 + 13)  # starts the sibling program

# ---- the strip: spots on no control ----
FREE_SPOT = (FRAME + 3, FRAME + 35)  # left of the button row: a drag here moves the strip
FRAME_TOP_BAND = (200, 1)  # on the frame above the controls
BELOW_THE_STRIP = (200, 200)  # below the strip of any height: off every control

# ---- the strip: the panels, below the button row ----
PANEL_TOP = FRAME + 54  # the panels' top edge
# The percent panel.
RATE_INCLUDED = (FRAME + 11 + 144 + 8, PANEL_TOP + 8 + 10)  # check box: the rate is included
RATE_PART = (FRAME + 11 + 256 + 60, PANEL_TOP + 8 + 10)  # copies the rate's part
AMOUNT = (FRAME + 11 + 256 + 60, PANEL_TOP + 31 + 10)  # copies the other amount
SUMMARY_BUTTON = (FRAME + 11 + 380 + 10, PANEL_TOP + 31 + 10)  # copies all three amounts
# The fixed-value panel.
FIXED_OPERATION = (FRAME + 11 + 55 + 25, PANEL_TOP + 6 + 10)  # the operation's list
FIXED_VALUE = (FRAME + 11 + 109 + 59, PANEL_TOP + 9 + 8)  # the fixed value's field
FIXED_OUTCOME = (FRAME + 11 + 262 + 83, PANEL_TOP + 6 + 10)  # copies the outcome

# ---- the info window ----
PRINT_BUTTON = (15 + 50, 62 + 13)  # prints the help text
COLOUR_BUTTON = (197 + 89, 294 + 14)  # opens the colour dialog for the frame
SINGLE_INSTANCE_BOX = (32 + 7, 371 + 10)  # check box: one running copy only
PAD_WITH_ZEROS_BOX = (15 + 7, 464 + 10)  # check box: decimals padded with zeros
DONE_BUTTON = (11 + 182, 498 + 13)  # closes the window

# ---- the colour dialog ----
GREEN_CELL = (187, 42)  # the pure green of the basic colours

# ---- the log window ----
STRIP_BUTTON = (4 + 14, 4 + 14)  # tool bar: strips the notes from the lines
OPEN_BUTTON = (35 + 14, 4 + 14)  # tool bar: opens a saved log
LOG_TEXT = (100, 100)  # in the text

# ---- a message box ----
MESSAGE_TEXT_Y = 20  # in the text, at any x: the tests take the middle of the box's width

# ---- the session manager xsm ----
XSM_SHUTDOWN_MENU = (140, 28)  # its window's Shutdown menu
XSM_WITH_CHECKPOINT = (163, 56)  # that menu's entry "With Checkpoint"
XSM_SHUTDOWN_BUTTON = (45, 37)  # the shutdown dialog's button: right of and above its lower left
