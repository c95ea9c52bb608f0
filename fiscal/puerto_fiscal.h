// The fiscal printer reached directly: the port calls of the printer maker's library (same
// names, same results) for the maintenance and X/Z forms, and the operations of the printer
// control that model 4 drives document by document. The program talks to whatever object is
// installed; by default the software printer of this folder answers.
#pragma once

#include <QString>

namespace morvel {

// The maker's library calls. Results as the library gives them: OpenFpctrl and CheckFprinter 1
// when done; SendCmd 1 when done; UploadReportCmd -1 when the report file was written.
class PuertoFiscal {
public:
    virtual ~PuertoFiscal();
    // May write the port name it settled on back into `puerto`.
    virtual int OpenFpctrl(QString& puerto) = 0;
    virtual int CloseFpctrl() = 0;
    virtual int CheckFprinter() = 0;
    virtual int SendCmd(int& estado, int& error, const QString& comando) = 0;
    virtual int UploadReportCmd(int& estado, int& error, const QString& comando, const QString& archivo) = 0;
};

// The printer control of model 4, one operation per member it exposes. Each operation answers
// whether the printer took it.
class ControlFiscal {
public:
    virtual ~ControlFiscal();
    virtual bool iniciar_documento() = 0;                                  // first call of a document
    virtual QString numero_serie() = 0;                                    // the printer's serial
    virtual bool abrir_factura(const QString& nombre, const QString& rif) = 0;
    virtual bool abrir_nota_credito(const QString& nombre, const QString& rif, const QString& tipo,
                                    const QString& factura, const QString& serie, const QString& fecha,
                                    const QString& hora) = 0;
    virtual bool imprimir_texto(const QString& texto, int atributo) = 0;
    virtual bool vender(const QString& descripcion, int atributo, const QString& cantidad, const QString& precio,
                        const QString& porcentaje_iva) = 0;
    virtual bool aplicar_descuento(const QString& porcentaje) = 0;
    virtual bool subtotal() = 0;                                           // after the items
    virtual bool cerrar_documento() = 0;                                   // after the closing texts
    virtual bool terminar(const QString& opcion) = 0;                      // called with "N"
    virtual QString numero_fiscal() = 0;                                   // of the document just printed
    virtual bool reporte(const QString& clase) = 0;                        // "X" or "Z"
};

// The installed port and control (the software printer when nothing else was installed).
PuertoFiscal& puerto_fiscal();
ControlFiscal& control_fiscal();
// Installs another implementation; nullptr restores the software printer. Not owned.
void instalar_puerto_fiscal(PuertoFiscal* p);
void instalar_control_fiscal(ControlFiscal* c);

// True unless the document type exists and its td_com is 0 (a failing query answers true).
bool tipo_doc_usa_puerto_fiscal(const QString& tipo);
// Opens the port named by empresa_port_com (which takes back the name the library leaves);
// when the library refuses, closes and answers whether the printer still replies.
bool abrir_puerto_fiscal();
// Closes the port; always true.
bool cerrar_puerto_fiscal();

}  // namespace morvel
