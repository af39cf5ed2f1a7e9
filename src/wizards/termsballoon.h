#ifndef TERMSBALLOON_H
#define TERMSBALLOON_H

class QPushButton;

// The licence pages' Next button: a green balloon while the terms are ticked, a grey one
// otherwise; the rest of its style sheet stays as it is. It is never disabled.
void showTermsBalloon(QPushButton *next, bool ticked);

#endif
