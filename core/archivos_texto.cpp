#include "core/archivos_texto.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <sodium.h>

#include <filesystem>
#include <system_error>

namespace morvel {

namespace {

const QByteArray kMarcaUtf8("\xEF\xBB\xBF", 3);

// The character's byte, "?" when the code page lacks it.
char byte_1252(char16_t c)
{
    const int b = byte_en_1252(c);
    return b < 0 ? '?' : static_cast<char>(b);
}

// A file saved as UTF-8 without the mark: it has bytes above 0x7F and they all decode as
// UTF-8 (text in Windows-1252 with accented letters practically never does).
bool es_utf8_sin_marca(const QByteArray& bytes)
{
    bool alto = false;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            alto = true;
            break;
        }
    if (!alto)
        return false;
    QStringDecoder d(QStringDecoder::Utf8);
    const QString texto = d.decode(bytes);
    return !texto.isEmpty() && !d.hasError();
}

}  // namespace

bool cabe_en_1252(char32_t caracter)
{
    return byte_en_1252(caracter) >= 0;
}

QString decodificar_texto(const QByteArray& bytes, CodigoPagina pagina)
{
    if (pagina == CodigoPagina::Utf8) {
        QStringDecoder d(QStringDecoder::Utf8);
        return d.decode(bytes);
    }
    if (pagina == CodigoPagina::Iso88591)
        return QString::fromLatin1(bytes);
    QString r;
    r.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        r[i] = QChar(caracter_1252(b));
    }
    return r;
}

namespace {

// Appends `texto` in the code page to `destino` (UTF-8 aside).
void agregar_codificado(QByteArray& destino, const QString& texto, CodigoPagina pagina)
{
    const qsizetype inicio = destino.size();
    destino.resize(inicio + texto.size());
    char* r = destino.data() + inicio;
    qsizetype n = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;  // one character outside the code page
        if (pagina == CodigoPagina::Iso88591)
            r[n++] = !c.isSurrogate() && c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
        else
            r[n++] = c.isSurrogate() ? '?' : byte_1252(c.unicode());
    }
    destino.truncate(inicio + n);
}

}  // namespace

QByteArray codificar_texto(const QString& texto, CodigoPagina pagina)
{
    if (pagina == CodigoPagina::Utf8) {
        QStringEncoder e(QStringEncoder::Utf8);
        return e.encode(texto);
    }
    QByteArray r;
    agregar_codificado(r, texto, pagina);
    return r;
}

QString decodificar_archivo(const QByteArray& bytes, CodigoPagina pagina)
{
    if (bytes.startsWith(kMarcaUtf8))
        return decodificar_texto(bytes.mid(kMarcaUtf8.size()), CodigoPagina::Utf8);
    if (pagina == CodigoPagina::Windows1252 && es_utf8_sin_marca(bytes))
        return decodificar_texto(bytes, CodigoPagina::Utf8);
    return decodificar_texto(bytes, pagina);
}

TextoLeido leer_archivo_texto(const QString& ruta, CodigoPagina pagina)
{
    TextoLeido r;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("No se pudo abrir el archivo ") + ruta + QStringLiteral(": ") + f.errorString();
        return r;
    }
    r.contenido = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        r.error = QStringLiteral("No se pudo leer el archivo ") + ruta + QStringLiteral(": ") + f.errorString();
        return r;
    }
    r.marca_utf8 = r.contenido.startsWith(kMarcaUtf8);
    if (r.marca_utf8) {
        r.codificacion = CodificacionLeida::Utf8ConMarca;
        QStringDecoder d(QStringDecoder::Utf8);
        const QString t = d.decode(QByteArrayView(r.contenido).sliced(kMarcaUtf8.size()));
        if (d.hasError()) {
            const qsizetype malo = t.indexOf(QChar::ReplacementCharacter);
            r.error = QStringLiteral("Línea %1: el archivo comienza con la marca UTF-8 pero su texto no es UTF-8 válido")
                          .arg(t.left(malo < 0 ? t.size() : malo).count(QLatin1Char('\n')) + 1);
            return r;
        }
    } else if (es_utf8_sin_marca(r.contenido) && pagina == CodigoPagina::Windows1252) {
        r.codificacion = CodificacionLeida::Utf8;
    } else {
        for (const char b : std::as_const(r.contenido))
            if (static_cast<unsigned char>(b) >= 0x80) {
                r.codificacion = pagina == CodigoPagina::Utf8 ? CodificacionLeida::Utf8 : CodificacionLeida::Pagina;
                break;
            }
    }
    const QString texto = decodificar_archivo(r.contenido, pagina);
    int numero = 0;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    while (inicio < n) {
        qsizetype fin = inicio;
        while (fin < n && texto[fin] != QLatin1Char('\r') && texto[fin] != QLatin1Char('\n'))
            ++fin;
        r.lineas.append({++numero, texto.mid(inicio, fin - inicio)});
        if (fin < n && texto[fin] == QLatin1Char('\r') && fin + 1 < n && texto[fin + 1] == QLatin1Char('\n'))
            ++fin;
        inicio = fin + 1;
    }
    r.correcto = true;
    return r;
}

namespace {

constexpr qsizetype kBloque = 1 << 20;

// One line in the code page and its CR LF, at the end of `bloque`.
void agregar_linea(QByteArray& bloque, const QString& l, CodigoPagina pagina)
{
    if (pagina == CodigoPagina::Utf8)
        bloque += codificar_texto(l, pagina);
    else
        agregar_codificado(bloque, l, pagina);
    bloque += "\r\n";
}

// Writes the lines, each followed by CR LF, a block at a time (a declaration holds tens of
// thousands of them); false when a block was not written whole.
bool escribir_lineas(QIODevice& f, const QStringList& lineas, CodigoPagina pagina)
{
    QByteArray bloque;
    bloque.reserve(kBloque + 4096);
    bool completo = true;
    for (const QString& l : lineas) {
        agregar_linea(bloque, l, pagina);
        if (bloque.size() >= kBloque) {
            completo = f.write(bloque) == bloque.size() && completo;
            bloque.resize(0);
        }
    }
    if (!bloque.isEmpty())
        completo = f.write(bloque) == bloque.size() && completo;
    return completo;
}

}  // namespace

ArchivoTextoEnCurso::ArchivoTextoEnCurso(const QString& ruta, CodigoPagina pagina)
    : archivo_(std::make_unique<QSaveFile>(ruta)), pagina_(pagina)
{
}

// A QSaveFile not committed removes its temporary file.
ArchivoTextoEnCurso::~ArchivoTextoEnCurso() = default;

bool ArchivoTextoEnCurso::abrir(QString* error)
{
    if (archivo_->open(QIODevice::WriteOnly)) {
        bloque_.reserve(kBloque + 4096);
        return true;
    }
    if (error)
        *error = archivo_->errorString();
    completo_ = false;
    return false;
}

bool ArchivoTextoEnCurso::vaciar()
{
    if (!bloque_.isEmpty()) {
        completo_ = completo_ && archivo_->isOpen() && archivo_->write(bloque_) == bloque_.size();
        bloque_.resize(0);
    }
    return completo_;
}

bool ArchivoTextoEnCurso::escribir(const QString& linea)
{
    if (!completo_)
        return false;
    agregar_linea(bloque_, linea, pagina_);
    return bloque_.size() < kBloque || vaciar();
}

bool ArchivoTextoEnCurso::terminar(QString* error)
{
    if (!vaciar() || !archivo_->commit()) {
        if (error)
            *error = archivo_->errorString();
        archivo_->cancelWriting();
        completo_ = false;
        return false;
    }
    return true;
}

bool escribir_archivo_texto(const QString& ruta, const QStringList& lineas, CodigoPagina pagina, QString* error,
                            bool forzar_disco)
{
    if (!forzar_disco) {
        const QString parcial = ruta + QStringLiteral(".parcial");
        QFile f(parcial);
        if (!f.open(QIODevice::WriteOnly) || !escribir_lineas(f, lineas, pagina) || !f.flush()) {
            if (error)
                *error = f.errorString();
            f.close();
            QFile::remove(parcial);
            return false;
        }
        f.close();
        std::error_code fallo;
        std::filesystem::rename(std::filesystem::path(parcial.toStdU16String()),
                                std::filesystem::path(ruta.toStdU16String()), fallo);
        if (fallo) {
            if (error)
                *error = QString::fromLocal8Bit(fallo.message().c_str());
            QFile::remove(parcial);
            return false;
        }
        return true;
    }
    ArchivoTextoEnCurso f(ruta, pagina);
    if (!f.abrir(error))
        return false;
    for (const QString& l : lineas)
        f.escribir(l);
    return f.terminar(error);
}

QString huella_contenido(const QByteArray& bytes)
{
    // libsodium's SHA-256 takes about two thirds of the instructions of Qt's for a long file
    unsigned char h[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(h, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long long>(bytes.size()));
    return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char*>(h), sizeof h).toHex());
}

}  // namespace morvel
