#pragma once
// Stands in for the desktop's URL handlers: records every address the program
// hands over (QDesktopServices::setUrlHandler(scheme, &recorder, "open")).

#include <QList>
#include <QObject>
#include <QUrl>

namespace lumero::testing {

class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace lumero::testing
